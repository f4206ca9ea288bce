#pragma once

class QWidget;

namespace zilmarin {

class MemoField;

// Decrypt's refusal of a key field of a wrong length. When the field holds a
// key pasted with line breaks, spaces or its cryptogram, the refusal names the
// cause, and its second button puts the key's digits in the key field and the
// cryptogram in its own.
void RefuseKeyLength(QWidget* parent, MemoField& key_field, MemoField& cryptogram_field);
// Decrypt's refusal of an empty cryptogram field, in its own words; when the
// key field holds a key and its cryptogram, the second button puts them apart.
void RefuseCryptogramEmpty(QWidget* parent, MemoField& key_field, MemoField& cryptogram_field);

}  // namespace zilmarin
