#include "data/VectorState.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace data {

#if defined(__x86_64__) || defined(__i386__)
namespace {

// Compiled for AVX alone, and called only where the processor has it.
__attribute__((target("avx"))) void zeroUpper() noexcept {
    _mm256_zeroupper();
}

const bool hasAvx = __builtin_cpu_supports("avx");

}  // namespace

void clearUpperVectorState() noexcept {
    if (hasAvx) {
        zeroUpper();
    }
}
#else
void clearUpperVectorState() noexcept {}
#endif

}  // namespace data
