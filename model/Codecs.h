#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

namespace zr515 {

// Field kinds of the numeric key filter.
enum class FieldKind { Frequency = 1 };

constexpr int FrequencyFieldMaxLength = 9;

// Key filter for numeric text boxes. Takes the box's text, whether some of it
// is selected, and the typed character (Backspace is u'\b', Enter u'\r');
// returns the character to accept, or a null QChar to swallow the key.
QChar FilterKeyPress(const QString &text, bool hasSelection, QChar key,
                     FieldKind kind = FieldKind::Frequency);

// Key filter of the tone editors: upper-cases a-z (unless lowerCaseRejected),
// keeps D, N, I, digits, '.' and Backspace; with maxLength > 0 a full box
// without a selection takes only Backspace.
QChar FilterToneKey(const QString &text, bool hasSelection, QChar key, int maxLength,
                    bool lowerCaseRejected = false);

uint8_t ShiftLeft(uint8_t value, int count);
uint8_t BcdEncode(uint8_t value);

} // namespace zr515
