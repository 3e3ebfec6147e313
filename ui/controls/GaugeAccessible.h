#pragma once

namespace controls {

// Makes every gauge known to assistive technology as a progress bar with its
// minimum, maximum and progress, and its percentage as text. Installed by the first
// gauge made.
void installGaugeAccessibility();

}  // namespace controls
