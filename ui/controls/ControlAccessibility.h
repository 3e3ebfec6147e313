#pragma once

namespace controls {

// Makes the controls known to assistive technology where Qt's own description of
// their base class falls short: the gauge as a progress bar with its minimum,
// maximum and progress (its percentage as text), and the pick list edit by the name
// it was given with its text as the value (an editable combo box would otherwise be
// named by whatever text it holds). Installed by the first such control made.
void installControlAccessibility();

}  // namespace controls
