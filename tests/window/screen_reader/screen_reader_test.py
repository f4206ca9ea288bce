"""The window as a screen reader meets it, through the accessibility bus.

Run by run.sh under a real X server. Every control has a name; every field is
labelled by its caption; the menu bar opens from the keyboard in a Latin
layout, «О программе» too; after an encryption typed on the keyboard, the board
is a table whose cells read the cryptogram, and an arrow key is heard as the
cell it moves to; a run announces each of its stages once in the status line
and none of its steps, and a held run is heard once for F8 and each F10; the
check dialog's result is announced each time an answer is checked, and the
solve dialog's verdict once, when the search ends; the pictures read as what
they show or open. Keys and clicks go through the X server, as a person's do.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

# The application as the bus names it: its name in Latin letters, the same as
# its X11 class; the window's title carries the Russian name.
PROGRAM_NAME = "Zilmarin"
# Roles a user acts on or reads: each must be named.
NAMED_ROLES = {
    "push button", "toggle button", "check box", "radio button", "slider", "spin button",
    "text", "table", "image", "menu item", "combo box", "page tab",
}
KEY_TAB, KEY_LEFT, KEY_ESCAPE, KEY_F8, KEY_F9, KEY_F10 = \
    0xFF09, 0xFF51, 0xFF1B, 0xFFC5, 0xFFC6, 0xFFC7
KEY_HOME, KEY_END, KEY_RETURN, KEY_DOWN = 0xFF50, 0xFF57, 0xFF0D, 0xFF54
# Alt held: the X server's Mod1, locked while the key goes by, so that the key
# reaches the window with Alt in its state as a held Alt gives it.
MOD1_MASK = 1 << 3
SHIFT_MASK, CONTROL_MASK = 1 << 0, 1 << 2
# A run's stages at N = 2, written by hand: what the status line says, one
# announcement each.
ENCRYPTION_STAGES = [
    "Нумерация клеток первой четверти",
    "Номера переносятся в другие четверти",
    "Выбор отверстий",
    "Трафарет готов",
    "Проход 1 из 4: текст вписывается в отверстия",
    "Проход 2 из 4: текст вписывается в отверстия",
    "Проход 3 из 4: текст вписывается в отверстия",
    "Проход 4 из 4: текст вписывается в отверстия",
    "Криптограмма: доска читается по строкам",
    "Шифрование завершено",
]
DECRYPTION_STAGES = [
    "Трафарет рисуется по ключу",
    "Проход 1 из 4: криптограмма читается через отверстия",
    "Проход 2 из 4: криптограмма читается через отверстия",
    "Проход 3 из 4: криптограмма читается через отверстия",
    "Проход 4 из 4: криптограмма читается через отверстия",
    "Расшифровка завершена",
]
# Events a screen reader speaks without the keyboard moving: the news of a
# status bar or a verdict, carrying the words said.
NEWS = "object:text-changed:insert"
# What a screen reader speaks of the control with the keyboard when it changes.
FOCUS_NEWS = "object:property-change:accessible-description"

failures = []
events = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def find_program():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(300):
        for i in range(desktop.childCount):
            node = desktop.getChildAtIndex(i)
            if node is not None and node.name == PROGRAM_NAME and node.childCount > 0:
                return node
        time.sleep(0.1)
    sys.exit("the program never appeared on the accessibility bus")


def walk(node, path=()):
    yield node, path
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, path + (f"{child.getRoleName()} {child.name!r}",))


def find(root, role, name=None):
    for node, _ in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def key(keysym, kind=pyatspi.KEY_SYM):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, kind)


def click(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")


def heard(event):
    try:
        events.append((event.type, event.source.getRoleName(), event.source.name, event.source,
                       event.any_data))
    except Exception:  # an object gone by the time its event arrives
        pass


def focused_since(start):
    return [e for e in events[start:] if e[0] == "focus:" or
            (e[0] == "object:state-changed:focused" and e[3].getState().contains(
                pyatspi.STATE_FOCUSED))]


def news_since(start, role="label"):
    """The words announced since `start` by objects of the role: labels, that
    change without the keyboard on them (a field echoes what is typed)."""
    return [e[4] for e in events[start:] if e[0] == NEWS and e[1] == role]


def with_keys_held(mask, keysym):
    key(mask, pyatspi.KEY_LOCKMODIFIERS)
    key(keysym)
    key(mask, pyatspi.KEY_UNLOCKMODIFIERS)


def run_is_announced(frame, command, stages):
    """A run started by Space on its button: one announcement for each stage,
    in order, none for its steps; the keyboard stays off the board's cells."""
    start = len(events)
    key(ord(" "))
    yield lambda: stages[-1] in news_since(start)
    said = news_since(start)
    check(said == stages, f"{command}: the labels announced {said}")
    sources = [e[3] for e in events[start:] if e[0] == NEWS and e[1] == "label"]
    check(all(source.parent.getRoleName() == "status bar" for source in sources),
          f"{command}: announced by labels outside the status bar")
    # The keyboard waits on the board, which says each stage too.
    check(any(e[1] == "table" for e in focused_since(start)),
          f"{command}: the keyboard never waited on the board")
    on_board = [e for e in events[start:] if e[0] == FOCUS_NEWS and e[1] == "table"]
    check(len(on_board) == len(stages),
          f"{command}: the board's description changed {len(on_board)} times")
    cells = [e for e in focused_since(start) if e[1] == "table cell"]
    check(not cells, f"{command}: the run moved the focus through {len(cells)} cells")


def stages_are_announced(frame, source):
    """An encryption and its decryption at N = 2 from the keyboard."""
    size = find(frame, "slider", "Размерность малой решётки")
    size.queryComponent().grabFocus()
    yield 0.3
    key(KEY_HOME)
    yield lambda: size.queryValue().currentValue == 2
    speed = find(frame, "slider", "Скорость анимации")
    speed.queryComponent().grabFocus()
    yield 0.3
    key(KEY_END)
    yield lambda: speed.queryValue().currentValue == 100
    source.queryComponent().grabFocus()
    yield 0.3
    key(KEY_TAB)
    yield 0.3
    yield from run_is_announced(frame, "Шифровать", ENCRYPTION_STAGES)
    typed = text_of(source)
    check(len(typed) == 16, f"the source at N = 2: {typed!r}")
    yield 0.3
    key(KEY_TAB)  # from «Шифровать», where the run gave the keyboard back
    yield 0.3
    yield from run_is_announced(frame, "Расшифровать", DECRYPTION_STAGES)
    check(text_of(source) == typed, f"decrypted back to {text_of(source)!r}")

    # A held run: F8 and each F10 are heard once, as the board's description
    # (its words are the window test's); the slowest speed keeps the run under
    # way while the keys come.
    speed.queryComponent().grabFocus()
    yield 0.3
    key(KEY_HOME)
    yield lambda: speed.queryValue().currentValue == 1
    find(frame, "push button", "Расшифровать").queryComponent().grabFocus()
    yield 0.3
    start = len(events)
    key(ord(" "))
    yield lambda: news_since(start)  # under way
    yield 0.5
    key(KEY_F8)
    yield 1
    key(KEY_F10)
    yield 1
    held = [e for e in events[start:] if e[0] == FOCUS_NEWS][1:]
    check(len(held) == 2 and news_since(start) == DECRYPTION_STAGES[:1],
          f"held and a step on: {len(held)} descriptions, {news_since(start)}")
    key(KEY_F9)
    yield lambda: DECRYPTION_STAGES[-1] in news_since(start)


def verdicts_are_announced(application, frame):
    """The check dialog's result said when it comes, and again for the same
    answer checked again; the solve dialog's verdict said once, when it comes."""
    with_keys_held(CONTROL_MASK | SHIFT_MASK, ord("a"))
    yield lambda: find_dialog(application, "Проверка ответа") is not None
    dialog = find_dialog(application, "Проверка ответа")
    if not check(dialog is not None, "Ctrl+Shift+A opened no check dialog"):
        return
    yield 0.5
    for letter in "ZZ":
        key(ord(letter))
    bad_code = ("Ошибка! Код задания «ZZ» неверен.\nКод — восемь букв и цифр, например "
                "4K7Q-2MXR: проверьте каждый знак")
    start = len(events)
    key(KEY_RETURN)
    yield lambda: news_since(start)
    key(KEY_RETURN)
    yield lambda: len(news_since(start)) >= 2
    yield 0.5
    check(news_since(start) == [bad_code, bad_code],
          f"the check's result was announced as {news_since(start)}")
    key(KEY_ESCAPE)
    yield lambda: find_dialog(application, "Проверка ответа") is None

    yield 0.5
    yield from take_keyboard(frame)
    # The solve's verdict, said once when the search ends.
    with_keys_held(CONTROL_MASK | SHIFT_MASK, ord("k"))
    yield lambda: find_dialog(application, "Взлом криптограммы") is not None
    dialog = find_dialog(application, "Взлом криптограммы")
    if not check(dialog is not None, "Ctrl+Shift+K opened no solve dialog"):
        return
    yield 0.5
    start = len(events)
    click(find(dialog, "push button", "Начать"))
    yield lambda: news_since(start)
    yield 1
    said = [(e[4], e[3].parent) for e in events[start:] if e[0] == NEWS and e[1] == "label"]
    check(len(said) == 1 and said[0][0].strip() != "" and said[0][1].name == "Взлом криптограммы",
          f"the solve's verdict was announced as {said}")


def pictures_say_what_they_are(application, frame):
    """The version picture reads its number; the maker's notice is named for
    the help it opens, and a click on it opens that help."""
    versions = [n.name for n, _ in walk(frame) if n.getRoleName() == "image" and
                n.name.startswith("Версия ")]
    check(len(versions) == 1 and versions[0][-1:].isdigit(), f"the version reads {versions}")
    notice = find(frame, "image", "Справка")
    if check(notice is not None, "no picture is named «Справка»"):
        click(notice)
        yield lambda: find_dialog(application, "Как работает поворотная решётка") is not None
        check(find_dialog(application, "Как работает поворотная решётка") is not None,
              "a click on «Справка» opened no help")


def find_dialog(application, title):
    for i in range(application.childCount):
        node = application.getChildAtIndex(i)
        if node is not None and node.name == title and \
                node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def take_keyboard(frame):
    """Give the window the keyboard, as a click on it does (there is no window
    manager to give it back when a dialog closes); the window may still be
    finding its place on the screen, so the click is tried until it holds."""
    for _ in range(20):
        click(find(frame, "label"))
        yield (lambda: frame.getState().contains(pyatspi.STATE_ACTIVE)), 2
        if frame.getState().contains(pyatspi.STATE_ACTIVE):
            break
    check(frame.getState().contains(pyatspi.STATE_ACTIVE), "the window never took the keyboard")


def scenario(application, frame):
    """Steps; each yield waits that many seconds, or until a condition holds
    (for at most 45 seconds, or as long as a (condition, seconds) pair says)."""
    yield from take_keyboard(frame)

    for node, path in walk(frame):
        role = node.getRoleName()
        if role in NAMED_ROLES:
            check(node.name.strip() != "", "unnamed: " + " / ".join(path))

    for field in ("Исходный текст", "Криптограмма", "Ключ криптограммы",
                  "Размерность малой решётки", "Скорость анимации"):
        node = next(n for n, _ in walk(frame) if n.name == field and n.getRoleName() != "label")
        labels = [rel.getTarget(i).name for rel in node.getRelationSet()
                  if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for i in range(rel.getNTargets())]
        check(any(label.startswith(field + " (") for label in labels),
              f"{field}: labelled by {labels}")

    # Alt and the key that carries «Ф» on the Russian layout, in the X server's
    # Latin layout, open «Файл».
    with_keys_held(MOD1_MASK, ord("a"))
    file_menu = find(find(frame, "menu item", "Файл"), "popup menu")
    yield lambda: file_menu.getState().contains(pyatspi.STATE_SHOWING)
    check(file_menu.getState().contains(pyatspi.STATE_SHOWING), "Alt+A left «Файл» closed")
    key(KEY_ESCAPE)
    key(KEY_ESCAPE)
    yield 0.3
    # «Справка» by its letter «С» (Latin c), then «О программе», its second item.
    with_keys_held(MOD1_MASK, ord("c"))
    help_menu = find(find(frame, "menu item", "Справка"), "popup menu")
    yield lambda: help_menu.getState().contains(pyatspi.STATE_SHOWING)
    key(KEY_DOWN)
    key(KEY_DOWN)
    key(KEY_RETURN)
    yield lambda: find_dialog(application, "О программе") is not None
    check(find_dialog(application, "О программе") is not None,
          "Alt+C, Down, Down and Enter opened no «О программе»")
    key(KEY_ESCAPE)
    yield lambda: find_dialog(application, "О программе") is None
    yield from take_keyboard(frame)

    source = find(frame, "text", "Исходный текст")
    cryptogram = find(frame, "text", "Криптограмма")
    source.queryComponent().grabFocus()
    yield 0.3
    for letter in "abcdefghijklmnop":
        key(ord(letter))
    yield lambda: text_of(source) == "abcdefghijklmnop"
    start = len(events)
    key(KEY_TAB)
    yield lambda: focused_since(start)
    check([e[2] for e in focused_since(start)][-1:] == ["Шифровать"],
          f"Tab from the source reached {[e[2] for e in focused_since(start)]}")
    key(ord(" "))
    yield 0.5
    key(KEY_F9)
    yield lambda: len(text_of(cryptogram)) == 100
    written = text_of(cryptogram)
    if not check(len(written) == 100, f"the cryptogram after the run: {written!r}"):
        return

    board = find(frame, "table", "Доска шифрования").queryTable()
    check((board.nRows, board.nColumns) == (10, 10), f"board {board.nRows} × {board.nColumns}")
    read = "".join(board.getAccessibleAt(row, column).name
                   for row in range(board.nRows) for column in range(board.nColumns))
    check(read == written, f"the board's cells read {read!r}, the cryptogram is {written!r}")

    start = len(events)
    find(frame, "table", "Доска шифрования").queryComponent().grabFocus()
    yield 0.3
    start = len(events)
    key(KEY_LEFT)
    yield lambda: any(e[1] == "table cell" for e in focused_since(start))
    cells = [e for e in focused_since(start) if e[1] == "table cell"]
    if check(cells, "an arrow key on the board was heard as no cell"):
        cell = cells[-1][3]
        index = cell.getIndexInParent()
        row, column = board.getRowAtIndex(index), board.getColumnAtIndex(index)
        check(cell.name == written[row * 10 + column],
              f"the cell heard at {row}, {column} is {cell.name!r}")
        check(cell.description == f"строка {row + 1}, столбец {column + 1}",
              f"the cell heard at {row}, {column} says {cell.description!r}")

    yield from stages_are_announced(frame, source)
    yield from verdicts_are_announced(application, frame)
    yield 0.5
    yield from take_keyboard(frame)
    yield from pictures_say_what_they_are(application, frame)


def main():
    program = find_program()
    frame = next(program.getChildAtIndex(i) for i in range(program.childCount)
                 if program.getChildAtIndex(i).getRoleName() == "frame")
    pyatspi.Registry.registerEventListener(heard, "focus:", "object:state-changed:focused", NEWS,
                                           FOCUS_NEWS)
    steps = scenario(program, frame)
    waiting = {"until": None, "deadline": 0.0}

    def advance():
        until = waiting["until"]
        if until is not None and not until() and time.monotonic() < waiting["deadline"]:
            return True
        try:
            wait = next(steps)
        except StopIteration:
            pyatspi.Registry.stop()
            return False
        except Exception as error:  # a broken step is a failure, not a hang
            check(False, f"step failed: {error!r}")
            pyatspi.Registry.stop()
            return False
        if callable(wait):
            wait = (wait, 45)
        if isinstance(wait, tuple):
            until, seconds = wait
            waiting.update(until=until, deadline=time.monotonic() + seconds)
        else:
            waiting.update(until=None)
            GLib.timeout_add(int(wait * 1000), advance)
            return False
        return True

    GLib.timeout_add(100, advance)
    pyatspi.Registry.start()
    if failures:
        print(f"{len(failures)} failed", flush=True)
        sys.exit(1)
    print("the window reads as it should", flush=True)


if __name__ == "__main__":
    main()
