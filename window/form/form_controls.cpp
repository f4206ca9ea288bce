// Builds the main window's controls at their design places.
#include <QFont>
#include <utility>

#include "window/controls/board_accessible.h"
#include "window/controls/graphite_style.h"
#include "window/form/Unit1.h"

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
    client_ = new ClientArea(kDesignClientSize, this);
    client_->setObjectName(QStringLiteral("client_area"));
    setCentralWidget(client_);
    QWidget* const client = client_;
    AnchoredLayout& layout = client_->Layout();
    // In the order of the window's design, which is the children's order.
    CreateTitleAndBoard(client, layout);
    CreateSliders(client, layout);
    CreateSourceAndButtons(client, layout);
    CreateKeyAndCryptogram(client, layout);
    CreateImages(client, layout);
    NameControls();
}

void TForm1::CreateTitleAndBoard(QWidget* client, AnchoredLayout& layout) {
    Label1 = new QLabel(tr("Шифратор «Зильмарин»"), client);
    QFont title_font(QStringLiteral("Georgia"));
    title_font.setPixelSize(27);
    Label1->setFont(title_font);
    layout.Place(Label1, {24, 24, 400, 31}, kAnchorLeft | kAnchorTop);

    grid_ = std::make_unique<BoardGrid>(client);
    table_block = grid_.get();
    MakeBoardAccessible(*table_block);
    QFont board_font(QStringLiteral("Arial"));
    board_font.setPixelSize(13);
    table_block->setFont(board_font);
    table_block->SetBoard(&table_model_);
    table_block->SetFocusColour(kFocusColour);
    table_block->setAccessibleName(tr("Доска шифрования"));
    table_block->setAccessibleDescription(tr("Клетки, в которые решётка вписывает буквы текста"));
    layout.Place(table_block, {24, 174, 662, 275},
                 kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom);
}

void TForm1::CreateSliders(QWidget* client, AnchoredLayout& layout) {
    settings_table_width = MakeSlider(client, 2, 15, 2);
    settings_table_width->setAccessibleName(tr("Размерность малой решётки"));
    settings_table_width->setAccessibleDescription(
        tr("N от 2 до 15: доска из 2N на 2N клеток, текст до 4N² знаков"));
    layout.Place(settings_table_width, {16, 90, 394, 26}, kAnchorLeft | kAnchorTop);
    label_table_width = MakeCounterLabel(client);
    layout.Place(label_table_width, {24, 71, 161, 13}, kAnchorLeft | kAnchorTop, true);

    settings_animation_speed = MakeSlider(client, 1, 100, 1);
    settings_animation_speed->setAccessibleName(tr("Скорость анимации"));
    settings_animation_speed->setAccessibleDescription(
        tr("От 1, медленно, до 100, без пауз между шагами"));
    layout.Place(settings_animation_speed, {416, 88, 194, 26}, kAnchorLeft | kAnchorTop);
    label_animation_speed = MakeCounterLabel(client);
    layout.Place(label_animation_speed, {424, 69, 116, 13}, kAnchorLeft | kAnchorTop, true);
}

void TForm1::CreateSourceAndButtons(QWidget* client, AnchoredLayout& layout) {
    edit_source_text = new SourceLineEdit(client);
    QFont source_font(QStringLiteral("Tahoma"));
    source_font.setPixelSize(13);
    edit_source_text->setFont(source_font);
    edit_source_text->setAccessibleName(tr("Исходный текст"));
    edit_source_text->setAccessibleDescription(tr("Текст для шифрования, не длиннее 4N² знаков"));
    layout.Place(edit_source_text, {24, 144, 537, 24}, kAnchorLeft | kAnchorTop | kAnchorRight);
    label_source_text = MakeCounterLabel(client);
    layout.Place(label_source_text, {24, 125, 100, 13}, kAnchorLeft | kAnchorTop, true);

    Button1 = new QPushButton(tr("Шифровать"), client);
    Button1->setAccessibleName(tr("Шифровать"));
    Button1->setAccessibleDescription(
        tr("Построить случайную решётку и зашифровать исходный текст"));
    layout.Place(Button1, {567, 141, 119, 27}, kAnchorTop | kAnchorRight);
    Button2 = new QPushButton(tr("Расшифровать"), client);
    Button2->setAccessibleName(tr("Расшифровать"));
    Button2->setAccessibleDescription(tr("Прочитать исходный текст из криптограммы по ключу"));
    layout.Place(Button2, {525, 575, 161, 27}, kAnchorRight | kAnchorBottom);
}

void TForm1::CreateKeyAndCryptogram(QWidget* client, AnchoredLayout& layout) {
    Label_key_text = MakeCounterLabel(client);
    layout.Place(Label_key_text, {24, 464, 121, 13}, kAnchorLeft | kAnchorBottom, true);
    Label_kriptogramma_text = MakeCounterLabel(client);
    layout.Place(Label_kriptogramma_text, {344, 464, 89, 13}, kAnchorLeft | kAnchorBottom, true);

    edit_kriptogramma_text = new MemoField(client);
    edit_kriptogramma_text->setAccessibleName(tr("Криптограмма"));
    edit_kriptogramma_text->setAccessibleDescription(
        tr("4N² знаков: доска, прочитанная построчно"));
    layout.Place(edit_kriptogramma_text, {344, 483, 342, 86},
                 kAnchorLeft | kAnchorRight | kAnchorBottom);
    edit_key_text = new MemoField(client);
    edit_key_text->setAccessibleName(tr("Ключ криптограммы"));
    edit_key_text->setAccessibleDescription(tr("4N² знаков построчно: 1 — отверстие, 0 — закрыто"));
    layout.Place(edit_key_text, {24, 483, 305, 114}, kAnchorLeft | kAnchorBottom);
}

void TForm1::CreateImages(QWidget* client, AnchoredLayout& layout) {
    Image_author_copyright = new DrawnImage({150, 30}, client);
    Image_author_copyright->setCursor(Qt::PointingHandCursor);
    Image_author_copyright->setToolTip(tr("Перейти на сайт разработчика"));
    Image_author_copyright->setAccessibleName(tr("Сайт разработчика"));
    Image_author_copyright->setAccessibleDescription(
        tr("Щелчок открывает сайт разработчика в браузере"));
    layout.Place(Image_author_copyright, {536, 16, 150, 30}, kAnchorTop | kAnchorRight);
    Image_program_version = new DrawnImage({105, 20}, client);
    layout.Place(Image_program_version, {581, 47, 105, 20}, kAnchorTop | kAnchorRight);
}

void TForm1::NameControls() {
    // Each counter is its field's caption, to a screen reader as on the screen.
    label_table_width->setBuddy(settings_table_width);
    label_animation_speed->setBuddy(settings_animation_speed);
    label_source_text->setBuddy(edit_source_text);
    Label_key_text->setBuddy(edit_key_text);
    Label_kriptogramma_text->setBuddy(edit_kriptogramma_text);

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
