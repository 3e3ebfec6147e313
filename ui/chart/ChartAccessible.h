#pragma once

namespace chart {

// Makes every chart known to assistive technology as a chart with a name and a
// description of what it shows, worked out from the model whenever it is asked
// for, so that it is always current. Installed by the first chart made.
void installChartAccessibility();

}  // namespace chart
