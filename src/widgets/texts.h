#pragma once
// Texts between the task models (UTF-8) and the controls, and the changes
// of a control's text that the windows share.

#include "files/text.h"

#include <QString>

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QMessageBox;

namespace quadrivo {

// The local day of a time in seconds since 1970 (UTC), as the tables
// show it: «04.01.2027».
std::string LocalDayText(std::int64_t utc);
// A box's text as the task models read it (UTF-8).
std::string textOf(const QLineEdit *edit);

// Empties an edit box and forgets its undo history, so that a long text
// once pasted into it is not kept for undo. Like every change of the text
// from code, it raises the box's change event only when the text changes.
void emptyEdit(QLineEdit *edit);

// Turns the text "0,5" of a box into the fraction sign "½"; other texts
// stay. Boxes that take a half call it from their change event.
void OneHalfAsSign(QLineEdit *edit);

// Sets the text of a label and sizes the label to it; a label marked with
// AnnounceTexts (accessibility.h) announces it.
void setLabelText(QLabel *label, const QString &text);
// Sets the text of a label of fixed size (word-wrapped, say), announced
// like setLabelText's.
void setStaticText(QLabel *label, const QString &text);

// Gives the standard buttons of a message box their designed captions
// («&Yes», «&No», «OK», «Cancel»), whatever language Qt's own texts are in
// (Qt's German translation would make them «&Ja», «&Nein», ...). Call it
// once every button is added.
void keepDesignedCaptions(QMessageBox *box);

} // namespace quadrivo
