#pragma once
// The context menu of the text fields, in the program's own words and order.
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPoint;

namespace pilta {

// The context menu of every text field: cut, copy, paste, select all first, then the rest in
// their groups (undo and redo, delete, ...) with separators between the groups. The caller owns
// the menu; `metinMenusuKur` shows it on the field's context-menu request.
QMenu* metinMenusu(QLineEdit* alan);
QMenu* metinMenusu(QPlainTextEdit* alan, const QPoint& yer);
void metinMenusuKur(QLineEdit* alan);
void metinMenusuKur(QPlainTextEdit* alan);

}  // namespace pilta
