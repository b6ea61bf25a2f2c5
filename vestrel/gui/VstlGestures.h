// Gesture lines: a script run in the windowed host can work its widgets as a person does, with
// lines that start with "!" instead of "@". Each is carried out as real mouse and keyboard
// events on the widget that shows the control; the widget then gives the host the same "@"
// line a console user would type, so a script proves that the windows and the console agree.
//
//   !click CONTROL             !check CONTROL on|off        !tab N
//   !select CONTROL ITEM       (a list row or list-box item by index, a tree item by its
//                               quoted path, a combo-box item by index)
//   !type CONTROL TEXT         (typed into the edit box, then the focus leaves it)
//   !expand CONTROL PATH       !collapse CONTROL PATH
//   !rclick CONTROL
//   !viewclick X,Y             !viewdrag X1,Y1 X2,Y2         (world XY in the drawing view)
//   !viewdblclick X,Y          !viewrclick X,Y
//   !resize WIDTH HEIGHT       !move X Y                     (the main window)
//   !toolbar large|small
//   !complete TEXT             (typed into the command line, then Tab and Return)
#pragma once

#include <string>

class QWidget;

namespace vstl_gui {

class MainWindow;

// Carries out the gesture on the dialog window (or, for view and window gestures, on the main
// window); false with the reason when it names nothing that is shown.
bool performGesture(const std::string& line, QWidget* dialog, MainWindow& window,
                    std::string& reason);

} // namespace vstl_gui
