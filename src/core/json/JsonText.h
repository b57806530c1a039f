#pragma once

class JsonIn;

// Whether the value's text form, trimmed, is empty: a text of white space
// only. Told from the received bytes; the text is made only when it holds
// more than ASCII, where Qt's own rule for white space decides.
bool isBlankText(const JsonIn &value);
