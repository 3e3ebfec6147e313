#pragma once
// The chart's context menu: the commands beside the design's window, and entries
// that stand for the window's own buttons and boxes (Print, Zoom, 3D, …), so that a
// keyboard user reaches everything from it. Every entry has a letter of its own.
// Choosing a control's entry clicks the control, so that its own handler runs and a
// box shows its new state; each such entry is enabled, and ticked, as its control
// is when the menu opens.

#include <QAbstractButton>
#include <QMenu>
#include <QString>
#include <utility>
#include <vector>

namespace app {

class TForm1;

// The window's menu, made of its commands and controls (which must exist).
QMenu* chartMenu(TForm1& window);

// Each control's entry, with its text (its letter marked), added in order; named
// after the control with "Entry" after it.
void addControlEntries(QMenu& menu,
                       const std::vector<std::pair<QString, QAbstractButton*>>& controls);

}  // namespace app
