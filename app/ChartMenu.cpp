/*
 * Builds the chart's context menu from the window's existing actions and from new entries that
 * stand in for its buttons and check boxes. chartMenu lays out the groups between separators.
 * addControlEntries wraps each control in an action owned by the menu: choosing the action clicks
 * the control, and each time the menu is about to show, the action copies the control's enabled
 * and checked state.
 */
#include "app/ChartMenu.h"

#include <QAction>
#include <QPointer>

#include "app/MainWindow.h"

namespace app {

QMenu* chartMenu(TForm1& window) {
    // Parented to the window, so the window deletes the menu; the caller has nothing to release.
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("ContextMenu"));
    // Every pointer here is used without a check, so the statistics window and both of its exports
    // must already exist.
    menu->addActions({window.copyChartAction, window.saveChartAction, window.exportReadingsAction,
                      window.statisticsWindow->dayExport->action,
                      window.statisticsWindow->excursionExport->action});
    addControlEntries(*menu, {{QStringLiteral("Pr&int"), window.printButton}});
    menu->addSeparator();
    menu->addAction(window.reloadAction);
    menu->addSeparator();
    addControlEntries(*menu, {{QStringLiteral("&Zoom"), window.zoomInButton},
                              {QStringLiteral("Zoom&-"), window.zoomOutButton},
                              {QStringLiteral("Nor&mal"), window.undoZoomButton}});
    menu->addSeparator();
    addControlEntries(*menu, {{QStringLiteral("&3D prikaz"), window.view3DBox},
                              {QStringLiteral("P&oints"), window.marksBox}});
    menu->addAction(window.timeAxisAction);
    menu->addSeparator();
    menu->addActions({window.statisticsAction, window.limitsAction, window.nextExcursionAction,
                      window.previousExcursionAction});
    return menu;
}

void addControlEntries(QMenu& menu,
                       const std::vector<std::pair<QString, QAbstractButton*>>& controls) {
    for (const auto& [text, control] : controls) {
        auto* entry = new QAction(text, &menu);
        // A control named "printButton", for example, gives an entry named "printButtonEntry".
        entry->setObjectName(control->objectName() + QStringLiteral("Entry"));
        entry->setCheckable(control->isCheckable());
        menu.addAction(entry);
        // A guarded pointer becomes null when the control is deleted, so an entry left behind then
        // does nothing.
        const QPointer<QAbstractButton> clicked(control);
        // With the menu as context, the connection ends when the menu is destroyed.
        QObject::connect(entry, &QAction::triggered, &menu, [clicked] {
            if (clicked) {
                clicked->click();
            }
        });
        // The state is copied only at each opening, not followed continuously, so it is current
        // while the menu shows; the entry as context drops the connection if the entry is deleted
        // first.
        QObject::connect(&menu, &QMenu::aboutToShow, entry, [entry, clicked] {
            if (clicked) {
                entry->setEnabled(clicked->isEnabled());
                entry->setChecked(clicked->isChecked());
            }
        });
    }
}

}  // namespace app
