#pragma once

namespace controls {

// Makes every pick list edit known to assistive technology by the name it was
// given, with its text as the value: an editable combo box would otherwise be
// named by whatever text it holds. Installed by the first pick list edit made.
void installPickListEditAccessibility();

}  // namespace controls
