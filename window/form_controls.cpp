// Builds the main window's controls at their design places.
#include <QFont>
#include <utility>

#include "window/Unit1.h"

namespace zilmarin {

namespace {
QSlider* MakeSlider(QWidget* parent, int minimum, int maximum, int position) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setValue(position);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    return slider;
}

QLabel* MakeCounterLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}
}  // namespace

void TForm1::CreateControls() {
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    Label1 = new QLabel(QStringLiteral(u"Шифратор «Зильмарин»"), this);
    QFont title_font(QStringLiteral("Georgia"));
    title_font.setPixelSize(27);
    Label1->setFont(title_font);
    layout_.Place(Label1, {24, 24, 400, 31}, kAnchorLeft | kAnchorTop);

    grid_ = std::make_unique<BoardGrid>(this);
    table_block = grid_.get();
    QFont board_font(QStringLiteral("Arial"));
    board_font.setPixelSize(13);
    table_block->setFont(board_font);
    table_block->SetBoard(&table_model_);
    table_block->setAccessibleName(QStringLiteral(u"Доска шифрования"));
    table_block->setAccessibleDescription(
        QStringLiteral(u"Клетки, в которые решётка вписывает буквы текста"));
    layout_.Place(table_block, {24, 174, 662, 275},
                  kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom);

    settings_table_width = MakeSlider(this, 2, 15, 2);
    settings_table_width->setAccessibleName(QStringLiteral(u"Размерность малой решётки"));
    settings_table_width->setAccessibleDescription(
        QStringLiteral(u"N от 2 до 15: доска из 2N на 2N клеток, текст до 4N² знаков"));
    layout_.Place(settings_table_width, {16, 90, 394, 26}, kAnchorLeft | kAnchorTop);
    label_table_width = MakeCounterLabel(this);
    layout_.Place(label_table_width, {24, 71, 161, 13}, kAnchorLeft | kAnchorTop, true);

    settings_animation_speed = MakeSlider(this, 1, 100, 1);
    settings_animation_speed->setAccessibleName(QStringLiteral(u"Скорость анимации"));
    settings_animation_speed->setAccessibleDescription(
        QStringLiteral(u"От 1, медленно, до 100, без пауз между шагами"));
    layout_.Place(settings_animation_speed, {416, 88, 194, 26}, kAnchorLeft | kAnchorTop);
    label_animation_speed = MakeCounterLabel(this);
    layout_.Place(label_animation_speed, {424, 69, 116, 13}, kAnchorLeft | kAnchorTop, true);

    edit_source_text = new SourceLineEdit(this);
    QFont source_font(QStringLiteral("Tahoma"));
    source_font.setPixelSize(13);
    edit_source_text->setFont(source_font);
    edit_source_text->setAccessibleName(QStringLiteral(u"Исходный текст"));
    edit_source_text->setAccessibleDescription(
        QStringLiteral(u"Текст для шифрования, не длиннее 4N² знаков"));
    layout_.Place(edit_source_text, {24, 144, 537, 24}, kAnchorLeft | kAnchorTop | kAnchorRight);
    label_source_text = MakeCounterLabel(this);
    layout_.Place(label_source_text, {24, 125, 100, 13}, kAnchorLeft | kAnchorTop, true);

    Button1 = new QPushButton(QStringLiteral(u"Шифровать"), this);
    Button1->setAccessibleName(QStringLiteral(u"Шифровать"));
    Button1->setAccessibleDescription(
        QStringLiteral(u"Построить случайную решётку и зашифровать исходный текст"));
    layout_.Place(Button1, {567, 141, 119, 27}, kAnchorTop | kAnchorRight);
    Button2 = new QPushButton(QStringLiteral(u"Расшифровать"), this);
    Button2->setAccessibleName(QStringLiteral(u"Расшифровать"));
    Button2->setAccessibleDescription(
        QStringLiteral(u"Прочитать исходный текст из криптограммы по ключу"));
    layout_.Place(Button2, {525, 575, 161, 27}, kAnchorRight | kAnchorBottom);

    Label_key_text = MakeCounterLabel(this);
    layout_.Place(Label_key_text, {24, 464, 121, 13}, kAnchorLeft | kAnchorBottom, true);
    Label_kriptogramma_text = MakeCounterLabel(this);
    layout_.Place(Label_kriptogramma_text, {344, 464, 89, 13}, kAnchorLeft | kAnchorBottom, true);

    edit_kriptogramma_text = new MemoField(this);
    edit_kriptogramma_text->setAccessibleName(QStringLiteral(u"Криптограмма"));
    edit_kriptogramma_text->setAccessibleDescription(
        QStringLiteral(u"4N² знаков: доска, прочитанная построчно"));
    layout_.Place(edit_kriptogramma_text, {344, 483, 342, 86},
                  kAnchorLeft | kAnchorRight | kAnchorBottom);
    edit_key_text = new MemoField(this);
    edit_key_text->setAccessibleName(QStringLiteral(u"Ключ криптограммы"));
    edit_key_text->setAccessibleDescription(
        QStringLiteral(u"4N² знаков построчно: 1 — отверстие, 0 — закрыто"));
    layout_.Place(edit_key_text, {24, 483, 305, 114}, kAnchorLeft | kAnchorBottom);

    Image_author_copyright = new DrawnImage({150, 30}, this);
    Image_author_copyright->setCursor(Qt::PointingHandCursor);
    Image_author_copyright->setToolTip(QStringLiteral(u"Перейти на сайт разработчика"));
    Image_author_copyright->setAccessibleName(QStringLiteral(u"Сайт разработчика"));
    Image_author_copyright->setAccessibleDescription(
        QStringLiteral(u"Щелчок открывает сайт разработчика в браузере"));
    layout_.Place(Image_author_copyright, {536, 16, 150, 30}, kAnchorTop | kAnchorRight);
    Image_program_version = new DrawnImage({105, 20}, this);
    Image_program_version->setAccessibleName(QStringLiteral(u"Версия программы"));
    layout_.Place(Image_program_version, {581, 47, 105, 20}, kAnchorTop | kAnchorRight);

    // Style sheets, accessibility tools and UI automation find the controls by
    // the names they have in the window's design.
    const std::pair<QWidget*, const char*> named[] = {
        {Label1, "Label1"},
        {table_block, "table_block"},
        {settings_table_width, "settings_table_width"},
        {label_table_width, "label_table_width"},
        {settings_animation_speed, "settings_animation_speed"},
        {label_animation_speed, "label_animation_speed"},
        {edit_source_text, "edit_source_text"},
        {label_source_text, "label_source_text"},
        {Button1, "Button1"},
        {Button2, "Button2"},
        {Label_key_text, "Label_key_text"},
        {Label_kriptogramma_text, "Label_kriptogramma_text"},
        {edit_kriptogramma_text, "edit_kriptogramma_text"},
        {edit_key_text, "edit_key_text"},
        {Image_author_copyright, "Image_author_copyright"},
        {Image_program_version, "Image_program_version"},
    };
    for (const auto& [control, name] : named) {
        control->setObjectName(QString::fromLatin1(name));
    }
}

void TForm1::ConnectHandlers() {
    connect(settings_table_width, &QSlider::valueChanged, this,
            &TForm1::settings_table_widthChange);
    connect(settings_animation_speed, &QSlider::valueChanged, this,
            &TForm1::settings_animation_speedChange);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(edit_kriptogramma_text, &MemoField::Changed, this,
            &TForm1::edit_kriptogramma_textChange);
    connect(edit_key_text, &MemoField::Changed, this, &TForm1::Memo1Change);
    connect(edit_source_text, &SourceLineEdit::Changed, this, &TForm1::edit_source_textChange);
    connect(Image_author_copyright, &DrawnImage::Clicked, this,
            &TForm1::Image_author_copyrightClick);
}

void TForm1::SetTabOrder() {
    QWidget* const order[] = {table_block,
                              settings_table_width,
                              settings_animation_speed,
                              edit_source_text,
                              Button1,
                              Button2,
                              edit_kriptogramma_text,
                              edit_key_text};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

}  // namespace zilmarin
