<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>BoardWords</name>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>закрыто</source>
        <translation>covered</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>column %1</translation>
    </message>
</context>
<context>
    <name>CommandLineExport</name>
    <message>
        <source>«%1»: трафарет пишется в файл .pdf или .svg</source>
        <translation>“%1”: a stencil is written to a .pdf or .svg file</translation>
    </message>
    <message>
        <source>вызов: zilmarin --export-stencil КЛЮЧ [--turn cw|ccw] ФАЙЛ.pdf|ФАЙЛ.svg</source>
        <translation>usage: zilmarin --export-stencil KEY [--turn cw|ccw] FILE.pdf|FILE.svg</translation>
    </message>
</context>
<context>
    <name>FileListWords</name>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Тексты (*.txt);;Все файлы (*)</source>
        <translation>Texts (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Ошибка! Файла «%1» нет.<byte value="xd"/>Проверьте имя файла и папку</source>
        <translation>Error! There is no file “%1”.<byte value="xd"/>Check the file name and the folder</translation>
    </message>
    <message>
        <source>Ошибка! Нет доступа к файлу «%1».<byte value="xd"/>У программы нет прав на его чтение</source>
        <translation>Error! No access to the file “%1”.<byte value="xd"/>The program has no permission to read it</translation>
    </message>
    <message>
        <source>Ошибка! «%1» — папка, а не файл.<byte value="xd"/>Выберите файл</source>
        <translation>Error! “%1” is a folder, not a file.<byte value="xd"/>Choose a file</translation>
    </message>
    <message>
        <source>Ошибка! Файл «%1» — не текст в кодировке UTF-8.<byte value="xd"/>Неверный байт на смещении %2</source>
        <translation>Error! The file “%1” is not UTF-8 text.<byte value="xd"/>Invalid byte at offset %2</translation>
    </message>
    <message>
        <source>Ошибка! Файл «%1» только для чтения.<byte value="xd"/>Он не заменяется: выберите другое имя</source>
        <translation>Error! The file “%1” is read-only.<byte value="xd"/>It is not replaced: choose another name</translation>
    </message>
    <message>
        <source>Ошибка! Файл «%1» больше %2 МБ.<byte value="xd"/>Такой большой файл не открывается</source>
        <translation>Error! The file “%1” is larger than %2 MB.<byte value="xd"/>A file this large is not opened</translation>
    </message>
    <message>
        <source>Ошибка! «%1» — не обычный файл, а устройство или канал.<byte value="xd"/>Выберите файл</source>
        <translation>Error! “%1” is not a regular file but a device or a pipe.<byte value="xd"/>Choose a file</translation>
    </message>
    <message>
        <source>Ошибка! Файл «%1» не прочитать.<byte value="xd"/>%2</source>
        <translation>Error! The file “%1” cannot be read.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Ошибка! Папки для файла «%1» нет.<byte value="xd"/>Выберите другую папку</source>
        <translation>Error! The folder for the file “%1” does not exist.<byte value="xd"/>Choose another folder</translation>
    </message>
    <message>
        <source>Ошибка! Нет прав на запись файла «%1».<byte value="xd"/>Выберите другую папку</source>
        <translation>Error! No permission to write the file “%1”.<byte value="xd"/>Choose another folder</translation>
    </message>
    <message>
        <source>Ошибка! «%1» — папка, а не файл.<byte value="xd"/>Введите имя файла</source>
        <translation>Error! “%1” is a folder, not a file.<byte value="xd"/>Enter a file name</translation>
    </message>
    <message>
        <source>Ошибка! Файл «%1» не записать.<byte value="xd"/>%2</source>
        <translation>Error! The file “%1” cannot be written.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Открыть текст</source>
        <translation>Open Text</translation>
    </message>
    <message>
        <source>Сохранить ключ и криптограмму</source>
        <translation>Save Key and Cryptogram</translation>
    </message>
    <message>
        <source>криптограмма.txt</source>
        <translation>cryptogram.txt</translation>
    </message>
</context>
<context>
    <name>KeyMessages</name>
    <message>
        <source>Ошибка! В ключе криптограммы знак «%1» на месте %2.<byte value="xd"/>В ключе бывают только 0, 1 и пробелы</source>
        <translation>Error! The cryptogram key has the character “%1” at position %2.<byte value="xd"/>A key holds only 0, 1 and spaces</translation>
    </message>
    <message>
        <source>строка %1 столбец %2</source>
        <translation>row %1 column %2</translation>
    </message>
    <message>
        <source>Ошибка! Ключ криптограммы — не поворотная решётка.<byte value="xd"/>В орбите %1 (%2) отверстий: %3, а нужно ровно одно</source>
        <translation>Error! The cryptogram key is not a turning grille.<byte value="xd"/>Orbit %1 (%2) has %3 holes, and it needs exactly one</translation>
    </message>
</context>
<context>
    <name>MenuTexts</name>
    <message>
        <source>&amp;Продолжить</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>&amp;Пауза</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Открыть текст…</source>
        <translation>&amp;Open Text…</translation>
    </message>
    <message>
        <source>&amp;Сохранить ключ и криптограмму…</source>
        <translation>&amp;Save Key and Cryptogram…</translation>
    </message>
    <message>
        <source>&amp;Печать трафарета…</source>
        <translation>&amp;Print Stencil…</translation>
    </message>
    <message>
        <source>&amp;Экспорт трафарета…</source>
        <translation>&amp;Export Stencil…</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Прогон</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>&amp;Следующий шаг</source>
        <translation>&amp;Next Step</translation>
    </message>
    <message>
        <source>&amp;Завершить без пауз</source>
        <translation>&amp;Finish Without Pauses</translation>
    </message>
    <message>
        <source>&amp;Анализ</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Как работает поворотная решётка</source>
        <translation>&amp;How the Turning Grille Works</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Взломать криптограмму…</source>
        <translation>&amp;Break the Cryptogram…</translation>
    </message>
    <message>
        <source>&amp;Задания для класса…</source>
        <translation>E&amp;xercises for a Class…</translation>
    </message>
    <message>
        <source>&amp;Проверить ответ…</source>
        <translation>&amp;Check an Answer…</translation>
    </message>
    <message>
        <source>Правило &amp;решётки…</source>
        <translation>Grille &amp;Rule…</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Обычный размер</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>&amp;Вся доска на виду</source>
        <translation>Fit &amp;Whole Board</translation>
    </message>
    <message>
        <source>Во весь &amp;экран</source>
        <translation>&amp;Full Screen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ошибка! Поле &quot;Исходный текст&quot; пустое.<byte value="xd"/>Введите исходный текст</source>
        <translation>Error! The &quot;Source text&quot; field is empty.<byte value="xd"/>Enter the source text</translation>
    </message>
    <message>
        <source>Ошибка! Поле &quot;Ключ криптограммы&quot; пустое.<byte value="xd"/>Введите ключ криптограммы</source>
        <translation>Error! The &quot;Cryptogram key&quot; field is empty.<byte value="xd"/>Enter the cryptogram key</translation>
    </message>
    <message>
        <source>Ошибка! Поле &quot;Криптограмма&quot; пустое.<byte value="xd"/>Введите текст криптограммы</source>
        <translation>Error! The &quot;Cryptogram&quot; field is empty.<byte value="xd"/>Enter the cryptogram text</translation>
    </message>
    <message>
        <source>Ошибка! Ключ криптограммы неверной длины (%1).<byte value="xd"/>Длина ключа должна быть 4N² при N от 2 до 15: 16, 36, 64, …, 900</source>
        <translation>Error! The cryptogram key has a wrong length (%1).<byte value="xd"/>The key must be 4N² long with N from 2 to 15: 16, 36, 64, …, 900</translation>
    </message>
    <message>
        <source>Ошибка! Криптограмма короче ключа (%1 из %2).<byte value="xd"/>Введите криптограмму полностью</source>
        <translation>Error! The cryptogram is shorter than the key (%1 of %2).<byte value="xd"/>Enter the whole cryptogram</translation>
    </message>
    <message>
        <source>Размерность малой решётки (%1)</source>
        <translation>Small grille size (%1)</translation>
    </message>
    <message>
        <source>Скорость анимации (%1)</source>
        <translation>Animation speed (%1)</translation>
    </message>
    <message>
        <source>Исходный текст (%1 из %2)</source>
        <translation>Source text (%1 of %2)</translation>
    </message>
    <message>
        <source>Ключ криптограммы (%1)</source>
        <translation>Cryptogram key (%1)</translation>
    </message>
    <message>
        <source>Криптограмма (%1)</source>
        <translation>Cryptogram (%1)</translation>
    </message>
</context>
<context>
    <name>StencilCommandTexts</name>
    <message>
        <source>Сторона клетки, мм:</source>
        <translation>Cell side, mm:</translation>
    </message>
    <message>
        <source>Печать трафарета</source>
        <translation>Print Stencil</translation>
    </message>
    <message>
        <source>Ошибка! Трафарет не помещается на лист.<byte value="xd"/>Нужно %1 × %2 мм, на листе %3 × %4 мм: выберите клетку меньше или лист больше</source>
        <translation>Error! The stencil does not fit on the sheet.<byte value="xd"/>It needs %1 × %2 mm, the sheet has %3 × %4 mm: choose a smaller cell or a larger sheet</translation>
    </message>
    <message>
        <source>Экспорт трафарета</source>
        <translation>Export Stencil</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <translation>SVG (*.svg)</translation>
    </message>
    <message>
        <source>трафарет.pdf</source>
        <translation>stencil.pdf</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>не удаётся записать результат: %1</source>
        <translation>cannot write the result: %1</translation>
    </message>
    <message>
        <source>показать эту справку и выйти</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>показать версию и выйти</source>
        <translation>show the version and exit</translation>
    </message>
    <message>
        <source>язык окна: ru или en (без этого — язык интерфейса из окружения)</source>
        <translation>the window’s language: ru or en (without it, the environment’s interface language)</translation>
    </message>
    <message>
        <source>записать трафарет ключа в ФАЙЛ (.pdf или .svg) и выйти, не открывая окна: --export-stencil КЛЮЧ ФАЙЛ</source>
        <translation>write the key’s stencil to FILE (.pdf or .svg) and exit, opening no window: --export-stencil KEY FILE</translation>
    </message>
    <message>
        <source>КЛЮЧ</source>
        <translation>KEY</translation>
    </message>
    <message>
        <source>Зильмарин %1: шифр поворотной решётки шаг за шагом, на доске из клеток.</source>
        <translation>Зильмарин %1: the turning grille cipher step by step, on a board of cells.</translation>
    </message>
    <message>
        <source>справка: zilmarin --help</source>
        <translation>help: zilmarin --help</translation>
    </message>
    <message>
        <source>«%1»: язык окна — ru или en</source>
        <translation>“%1”: the window’s language is ru or en</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>не назван файл трафарета</source>
        <translation>no file named for the stencil</translation>
    </message>
    <message>
        <source>с --export-stencil: как поворачивается трафарет, по часовой стрелке (cw, так в окне) или против (ccw)</source>
        <translation>with --export-stencil: how the stencil turns, clockwise (cw, as in the window) or counter-clockwise (ccw)</translation>
    </message>
    <message>
        <source>«%1»: поворот — cw или ccw</source>
        <translation>“%1”: the turn is cw or ccw</translation>
    </message>
    <message>
        <source>записать листы заданий набора (файл zilmarin-cli worksheet --json) в ФАЙЛ.pdf и выйти, не открывая окна: --export-worksheet НАБОР ФАЙЛ.pdf</source>
        <translation>write the sheets of a set of exercises (the file of zilmarin-cli worksheet --json) to FILE.pdf and quit without opening a window: --export-worksheet SET FILE.pdf</translation>
    </message>
    <message>
        <source>НАБОР</source>
        <translation>SET</translation>
    </message>
    <message>
        <source>вызов: zilmarin --export-worksheet НАБОР.json ФАЙЛ.pdf</source>
        <translation>usage: zilmarin --export-worksheet SET.json FILE.pdf</translation>
    </message>
    <message>
        <source>--export-stencil и --export-worksheet не даются вместе</source>
        <translation>--export-stencil and --export-worksheet are not given together</translation>
    </message>
    <message>
        <source>не назван файл заданий</source>
        <translation>no file named for the exercises</translation>
    </message>
</context>
<context>
    <name>WorksheetTexts</name>
    <message>
        <source>Проверка ответа</source>
        <translation>Check an Answer</translation>
    </message>
    <message>
        <source>&amp;Код задания:</source>
        <translation>Exercise &amp;code:</translation>
    </message>
    <message>
        <source>&amp;Ответ ученика:</source>
        <translation>The student&apos;s &amp;answer:</translation>
    </message>
    <message>
        <source>нужен для своих предложений</source>
        <translation>needed for your own sentences</translation>
    </message>
    <message>
        <source>&amp;Файл…</source>
        <translation>&amp;File…</translation>
    </message>
    <message>
        <source>Файл &amp;набора:</source>
        <translation>The &amp;set&apos;s file:</translation>
    </message>
    <message>
        <source>&amp;Проверить</source>
        <translation>C&amp;heck</translation>
    </message>
    <message>
        <source>Файл набора</source>
        <translation>The Set&apos;s File</translation>
    </message>
    <message>
        <source>Набор заданий (*.json)</source>
        <translation>Set of exercises (*.json)</translation>
    </message>
    <message>
        <source>Задания для класса</source>
        <translation>Exercises for a Class</translation>
    </message>
    <message>
        <source>Расшифровать: трафарет и криптограмма</source>
        <translation>Decrypt: a stencil and a cryptogram</translation>
    </message>
    <message>
        <source>Зашифровать: трафарет и текст</source>
        <translation>Encrypt: a stencil and a text</translation>
    </message>
    <message>
        <source>Взломать: криптограмма и известное слово</source>
        <translation>Break: a cryptogram and a known word</translation>
    </message>
    <message>
        <source>&amp;Задание:</source>
        <translation>&amp;Exercise:</translation>
    </message>
    <message>
        <source>&amp;Размер N:</source>
        <translation>Si&amp;ze N:</translation>
    </message>
    <message>
        <source>&amp;Учеников:</source>
        <translation>S&amp;tudents:</translation>
    </message>
    <message>
        <source>встроенные предложения</source>
        <translation>the built-in sentences</translation>
    </message>
    <message>
        <source>&amp;Предложения:</source>
        <translation>Se&amp;ntences:</translation>
    </message>
    <message>
        <source>русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>английский</source>
        <translation>English</translation>
    </message>
    <message>
        <source>&amp;Язык предложений:</source>
        <translation>&amp;Language of the sentences:</translation>
    </message>
    <message>
        <source>&amp;Номер набора:</source>
        <translation>Set &amp;number:</translation>
    </message>
    <message>
        <source>С тем же номером набор получается тем же. Ответы к заданиям из своих предложений проверяются по файлу набора: сохраните и его.</source>
        <translation>The same number makes the same set. Answers to exercises of your own sentences are checked with the set&apos;s file: save it too.</translation>
    </message>
    <message>
        <source>&amp;Печать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Сохранить &amp;PDF…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <source>Сохранить &amp;набор…</source>
        <translation>Save the &amp;Set…</translation>
    </message>
    <message>
        <source>Предложения для заданий</source>
        <translation>Sentences for the Exercises</translation>
    </message>
    <message>
        <source>Тексты (*.txt);;Все файлы (*)</source>
        <translation>Texts (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Ошибка! Задания не помещаются на лист.<byte value="xd"/>Нужен лист A4 с полями не больше 15 мм</source>
        <translation>Error! The exercises do not fit on the sheet.<byte value="xd"/>They need an A4 sheet with margins of 15 mm at most</translation>
    </message>
    <message>
        <source>Сохранить задания</source>
        <translation>Save the Exercises</translation>
    </message>
    <message>
        <source>задания.pdf</source>
        <translation>exercises.pdf</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Сохранить набор</source>
        <translation>Save the Set</translation>
    </message>
    <message>
        <source>набор.json</source>
        <translation>set.json</translation>
    </message>
    <message>
        <source>«%1»: задания пишутся в файл .pdf</source>
        <translation>“%1”: exercises are written to a .pdf file</translation>
    </message>
</context>
<context>
    <name>zilmarin::GrilleRuleDialog</name>
    <message>
        <source>Правило решётки</source>
        <translation>Grille rule</translation>
    </message>
    <message>
        <source>по &amp;часовой стрелке</source>
        <translation>&amp;clockwise</translation>
    </message>
    <message>
        <source>&amp;против часовой стрелки</source>
        <translation>c&amp;ounter-clockwise</translation>
    </message>
    <message>
        <source>пишется с &amp;начала</source>
        <translation>written from its &amp;start</translation>
    </message>
    <message>
        <source>пишется &amp;задом наперёд целиком</source>
        <translation>written &amp;backwards as a whole</translation>
    </message>
    <message>
        <source>ч&amp;ётная, 2N</source>
        <translation>&amp;even, 2N</translation>
    </message>
    <message>
        <source>н&amp;ечётная, 2N + 1</source>
        <translation>o&amp;dd, 2N + 1</translation>
    </message>
    <message>
        <source>остаётся п&amp;устым</source>
        <translation>&amp;left empty</translation>
    </message>
    <message>
        <source>в нём после&amp;дний знак блока</source>
        <translation>takes the block&apos;s las&amp;t character</translation>
    </message>
    <message>
        <source>Поворот трафарета</source>
        <translation>Turn of the stencil</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Сторона доски</source>
        <translation>Board side</translation>
    </message>
    <message>
        <source>Центр нечётной доски</source>
        <translation>Centre of an odd board</translation>
    </message>
    <message>
        <source>Решётка окна: сторона 2N, поворот по часовой стрелке, сообщение пишется с начала.</source>
        <translation>The window&apos;s grille: side 2N, turned clockwise, the message written from its start.</translation>
    </message>
</context>
<context>
    <name>zilmarin::HelpWindow</name>
    <message>
        <source>Положение %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>Как работает поворотная решётка</source>
        <translation>How the Turning Grille Works</translation>
    </message>
    <message>
        <source>Доска</source>
        <translation>The board</translation>
    </message>
    <message>
        <source>Шифр пишет текст на квадратную доску из 2N × 2N клеток. N — размер малой решётки, от 2 до 15; его задаёт ползунок «Размерность малой решётки».</source>
        <translation>The cipher writes the text onto a square board of 2N × 2N cells. N is the size of the small grille, from 2 to 15; the slider “Small grille size” sets it.</translation>
    </message>
    <message>
        <source>Орбиты</source>
        <translation>Orbits</translation>
    </message>
    <message>
        <source>Поворот доски на четверть оборота по часовой стрелке переносит каждую клетку в другую, а после четырёх поворотов клетка возвращается на место. Четыре клетки, которые она при этом проходит, — её орбита. На рисунке (N = 2) у клеток одной орбиты одно число: левая верхняя четверть пронумерована по строкам, остальные три — её копии, повёрнутые на одну, две и три четверти. Орбит всего N².</source>
        <translation>A quarter turn of the board clockwise moves every cell to another one, and after four turns the cell is back in its place. The four cells it passes through are its orbit. In the picture (N = 2) the cells of one orbit share a number: the top left quarter is numbered row by row, the other three are its copies turned by one, two and three quarters. There are N² orbits in all.</translation>
    </message>
    <message>
        <source>Трафарет</source>
        <translation>The stencil</translation>
    </message>
    <message>
        <source>Трафарет — квадрат с N² отверстиями, по одному в каждой орбите. Тогда в четырёх положениях трафарета каждая клетка доски открыта ровно один раз. Программа выбирает отверстия случайно: в каждой орбите одну клетку из четырёх. Белые клетки на рисунке — отверстия, серые закрыты.</source>
        <translation>The stencil is a square with N² holes, one in each orbit. Then in the stencil’s four positions every cell of the board is open exactly once. The program chooses the holes at random: one cell of the four in each orbit. The white cells in the picture are holes, the grey ones are closed.</translation>
    </message>
    <message>
        <source>Четыре поворота</source>
        <translation>Four turns</translation>
    </message>
    <message>
        <source>Первые N² знаков текста вписываются в отверстия по строкам: сверху вниз, слева направо. Затем трафарет поворачивается на четверть оборота по часовой стрелке, и следующие N² знаков вписываются в клетки, которые открылись; и так четыре раза. Доска, прочитанная по строкам, — криптограмма: здесь ABCDEFGHIJKLMNOP становится AMNEIFJBKCODPGHL. Расшифровка кладёт трафарет так же и читает знаки из отверстий.</source>
        <translation>The first N² characters of the text are written into the holes row by row: top to bottom, left to right. Then the stencil turns a quarter turn clockwise, and the next N² characters are written into the cells that have opened; and so four times. The board, read row by row, is the cryptogram: here ABCDEFGHIJKLMNOP becomes AMNEIFJBKCODPGHL. Decryption lays the stencil the same way and reads the characters from the holes.</translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation>The key</translation>
    </message>
    <message>
        <source>Ключ — это трафарет, записанный по строкам: «1» — отверстие, «0» — закрытая клетка, всего 4N² знаков. Ключ трафарета на рисунках — %1.</source>
        <translation>The key is the stencil written row by row: “1” is a hole, “0” a closed cell, 4N² characters in all. The key of the stencil in the pictures is %1.</translation>
    </message>
    <message>
        <source>Пределы</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>N от 2 до 15. В окне шифруется один блок: не больше 4N² знаков (от 16 при N = 2 до 900 при N = 15). Пробелы пишутся как «_», а короткий текст дополняется случайными буквами и цифрами. Длинный текст zilmarin-cli шифрует блок за блоком одним трафаретом.</source>
        <translation>N is from 2 to 15. The window encrypts one block: no more than 4N² characters (from 16 with N = 2 to 900 with N = 15). Spaces are written as “_”, and a short text is filled up with random letters and digits. zilmarin-cli encrypts a long text block by block with one stencil.</translation>
    </message>
    <message>
        <source>Почему решётка слаба</source>
        <translation>Why the grille is weak</translation>
    </message>
    <message>
        <source>Решётка только переставляет знаки: в криптограмме те же буквы, что в тексте, с теми же частотами. Трафаретов 4 в степени N² — при N = 5 около 10¹⁵, все не перебрать, но это и не нужно: поиск, который меняет отверстия по одному и оценивает расшифровку по частотам сочетаний букв языка, находит трафарет за секунды. Как это делается, показывает меню «Анализ».</source>
        <translation>The grille only moves characters around: the cryptogram has the same letters as the text, with the same frequencies. There are 4 to the power N² stencils, about 10¹⁵ with N = 5, too many to try them all, but there is no need to: a search that changes the holes one at a time and scores the decryption by the frequencies of the language’s letter groups finds the stencil in seconds. The “Analysis” menu shows how it is done.</translation>
    </message>
    <message>
        <source>Шаг за шагом</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Во время шифрования или расшифровки F8 ставит прогон на паузу и продолжает его, F10 показывает ещё один шаг, F9 завершает прогон без пауз (меню «Прогон»).</source>
        <translation>During encryption or decryption F8 pauses the run and continues it, F10 shows one more step, F9 finishes the run without pauses (the “Run” menu).</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Зильмарин, версия %1</source>
        <translation>Зильмарин, version %1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Зильмарин&lt;/h3&gt;&lt;p&gt;Версия %1&lt;/p&gt;&lt;p&gt;Учебный шифратор: шифр поворотной решётки шаг за шагом, на доске из клеток.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Зильмарин&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;A teaching cipher machine: the turning grille cipher step by step, on a board of cells.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Свободная программа: её можно распространять и изменять на условиях GNU GPL версии 3 или любой более поздней.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Free software: you may share and change it under the GNU GPL, version 3 or any later version.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Для класса</source>
        <translation>For a class</translation>
    </message>
    <message>
        <source>Ctrl++ и Ctrl+− увеличивают и уменьшают клетки доски, Ctrl+0 возвращает обычный размер, Ctrl+9 показывает всю доску; F11 показывает одну доску во весь экран для проектора, F11 или Esc возвращают окно (меню «Вид»).</source>
        <translation>Ctrl++ and Ctrl+− make the board’s cells larger and smaller, Ctrl+0 brings back their own size, Ctrl+9 shows the whole board; F11 shows the board alone on the whole screen for a projector, and F11 or Esc brings the window back (the “View” menu).</translation>
    </message>
    <message>
        <source>Номера орбит на доске 4 × 4, по строкам: %1</source>
        <translation>Orbit numbers on the 4 × 4 board, by rows: %1</translation>
    </message>
    <message>
        <source>Трафарет 4 × 4, по строкам (○ — отверстие, · — закрытая клетка): %1</source>
        <translation>The 4 × 4 stencil, by rows (○ a hole, · a covered cell): %1</translation>
    </message>
    <message>
        <source>Доска после положения %1, по строкам (· — пустая клетка): %2</source>
        <translation>The board after position %1, by rows (· an empty cell): %2</translation>
    </message>
</context>
<context>
    <name>zilmarin::SolveDialog</name>
    <message>
        <source>Взлом криптограммы</source>
        <translation>Breaking the Cryptogram</translation>
    </message>
    <message>
        <source>Лучший текст на сейчас:</source>
        <translation>Best text so far:</translation>
    </message>
    <message>
        <source>Лучший текст на сейчас</source>
        <translation>Best text so far</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Остановить поиск; поля останутся как были</source>
        <translation>Stop the search; the fields stay as they were</translation>
    </message>
    <message>
        <source>Лучший текст на сейчас (найден на %1 с):</source>
        <translation>Best text so far (found at %1 s):</translation>
    </message>
    <message>
        <source>Вставить в поля</source>
        <translation>Put into the fields</translation>
    </message>
    <message>
        <source>Вписать найденные ключ и текст в поля окна</source>
        <translation>Write the key and the text found into the window&apos;s fields</translation>
    </message>
    <message>
        <source>Вернуть прежние поля</source>
        <translation>Put the fields back</translation>
    </message>
    <message>
        <source>Вернуть ключ, исходный текст и доску, какими они были до вставки</source>
        <translation>Put the key, the source text and the board back as they were before</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть; поля останутся как есть</source>
        <translation>Close; the fields stay as they are</translation>
    </message>
    <message>
        <source>Найденный текст (серым — дополнение):</source>
        <translation>Text found (the fill in grey):</translation>
    </message>
    <message>
        <source>Найденный текст:</source>
        <translation>Text found:</translation>
    </message>
    <message>
        <source>Найденный текст</source>
        <translation>Text found</translation>
    </message>
    <message>
        <source>Известные слова</source>
        <translation>Known words</translation>
    </message>
    <message>
        <source>Слова, которые точно есть в сообщении, через пробел или запятую; можно пусто</source>
        <translation>Words that are surely in the message, separated by spaces or commas; may be empty</translation>
    </message>
    <message>
        <source>Начало сообщения</source>
        <translation>Start of the message</translation>
    </message>
    <message>
        <source>Как начинается сообщение, если известно</source>
        <translation>How the message begins, if known</translation>
    </message>
    <message>
        <source>&amp;Известные слова (необязательно):</source>
        <translation>&amp;Known words (optional):</translation>
    </message>
    <message>
        <source>&amp;Начало сообщения (необязательно):</source>
        <translation>&amp;Start of the message (optional):</translation>
    </message>
    <message>
        <source>Найденный ключ</source>
        <translation>Key found</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Начать поиск трафарета</source>
        <translation>Start searching for the stencil</translation>
    </message>
    <message>
        <source>Искать дольше</source>
        <translation>Search Longer</translation>
    </message>
    <message>
        <source>Искать до предела времени, хотя текст пока не читается</source>
        <translation>Search to the time limit, though the text does not read yet</translation>
    </message>
    <message>
        <source>Решётку окна — чётной стороны 2N, с поворотом по часовой стрелке и текстом с начала — поля принимают одним блоком, а в этой криптограмме их несколько, поэтому ключ и текст в поля не вставляются: ключ нарисован ниже («#» — отверстие), их можно скопировать.</source>
        <translation>The fields take the window’s own grille (an even side 2N, turned clockwise, the text written from its start) as one block only, and this cryptogram has several, so the key and the text do not go into the fields: the key is drawn below (“#” is a hole), and both can be copied.</translation>
    </message>
</context>
<context>
    <name>zilmarin::TForm1</name>
    <message>
        <source>Шифратор «Зильмарин»</source>
        <translation>Zilmarin Cipher</translation>
    </message>
    <message>
        <source>Доска шифрования</source>
        <translation>Encryption board</translation>
    </message>
    <message>
        <source>Клетки, в которые решётка вписывает буквы текста</source>
        <translation>The cells the grille writes the letters of the text into</translation>
    </message>
    <message>
        <source>Размерность малой решётки</source>
        <translation>Small grille size</translation>
    </message>
    <message>
        <source>N от 2 до 15: доска из 2N на 2N клеток, текст до 4N² знаков</source>
        <translation>N from 2 to 15: a board of 2N by 2N cells, a text of up to 4N² characters</translation>
    </message>
    <message>
        <source>Скорость анимации</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>От 1, медленно, до 100, без пауз между шагами</source>
        <translation>From 1, slow, to 100, no pauses between steps</translation>
    </message>
    <message>
        <source>Исходный текст</source>
        <translation>Source text</translation>
    </message>
    <message>
        <source>Текст для шифрования, не длиннее 4N² знаков</source>
        <translation>The text to encrypt, no longer than 4N² characters</translation>
    </message>
    <message>
        <source>Шифровать</source>
        <translation>Encrypt</translation>
    </message>
    <message>
        <source>Построить случайную решётку и зашифровать исходный текст</source>
        <translation>Make a random grille and encrypt the source text</translation>
    </message>
    <message>
        <source>Расшифровать</source>
        <translation>Decrypt</translation>
    </message>
    <message>
        <source>Прочитать исходный текст из криптограммы по ключу</source>
        <translation>Read the source text out of the cryptogram with the key</translation>
    </message>
    <message>
        <source>Криптограмма</source>
        <translation>Cryptogram</translation>
    </message>
    <message>
        <source>4N² знаков: доска, прочитанная построчно</source>
        <translation>4N² characters: the board read row by row</translation>
    </message>
    <message>
        <source>Ключ криптограммы</source>
        <translation>Cryptogram key</translation>
    </message>
    <message>
        <source>4N² знаков построчно: 1 — отверстие, 0 — закрыто</source>
        <translation>4N² characters row by row: 1 a hole, 0 closed</translation>
    </message>
    <message>
        <source>Перейти на сайт разработчика</source>
        <translation>Go to the maker’s website</translation>
    </message>
    <message>
        <source>Сайт разработчика</source>
        <translation>Maker’s website</translation>
    </message>
    <message>
        <source>Щелчок открывает сайт разработчика в браузере</source>
        <translation>A click opens the maker’s website in the browser</translation>
    </message>
    <message>
        <source>Учебный шифратор</source>
        <translation>Teaching cipher machine</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 — пауза, шаг %2</source>
        <translation>%1 — paused, step %2</translation>
    </message>
    <message>
        <source>Справка — F1</source>
        <translation>Help — F1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Щелчок открывает справку о поворотной решётке</source>
        <translation>A click opens the help on the turning grille</translation>
    </message>
</context>
</TS>
