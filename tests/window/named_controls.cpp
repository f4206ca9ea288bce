#include "tests/window/named_controls.h"

namespace zilmarin::testing {

namespace {
template <typename Control>
Control* Named(QWidget& form, const char* name) {
    const QList<QWidget*> all = form.findChildren<QWidget*>(QString::fromLatin1(name));
    if (all.size() != 1) {
        qFatal("%lld controls are named %s", static_cast<long long>(all.size()), name);
    }
    auto* const control = qobject_cast<Control*>(all.front());
    if (control == nullptr) {
        qFatal("%s is a %s", name, all.front()->metaObject()->className());
    }
    return control;
}
}  // namespace

NamedControls FindNamedControls(QWidget& form) {
    return {
        Named<QLabel>(form, "Label1"),
        Named<BoardGrid>(form, "table_block"),
        Named<QSlider>(form, "settings_table_width"),
        Named<QLabel>(form, "label_table_width"),
        Named<QSlider>(form, "settings_animation_speed"),
        Named<QLabel>(form, "label_animation_speed"),
        Named<SourceLineEdit>(form, "edit_source_text"),
        Named<QLabel>(form, "label_source_text"),
        Named<QPushButton>(form, "Button1"),
        Named<QPushButton>(form, "Button2"),
        Named<QLabel>(form, "Label_key_text"),
        Named<QLabel>(form, "Label_kriptogramma_text"),
        Named<MemoField>(form, "edit_kriptogramma_text"),
        Named<MemoField>(form, "edit_key_text"),
        Named<DrawnImage>(form, "Image_author_copyright"),
        Named<DrawnImage>(form, "Image_program_version"),
    };
}

}  // namespace zilmarin::testing
