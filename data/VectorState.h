#pragma once
// Code elsewhere in the process (the window's painting, it seems: its AVX routines)
// may return with the upper halves of the vector registers still in use. Until they are
// cleared, every ordinary SSE instruction after it waits on them: on this project's
// machines the exp() and log() of the statistics ran ten times slower after the
// first paint. Numeric work clears them first; where the processor has no AVX there
// is nothing to clear.

namespace data {

void clearUpperVectorState() noexcept;

}  // namespace data
