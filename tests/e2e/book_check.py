#!/usr/bin/env python3
"""Checks kelvar-puzzle's books by reading them back with poppler: every caption and sum where it
belongs, compared with what the tool prints for the caption's code; the solutions' digits; the
board's lines in a page's picture; the same bytes from 1 and 8 threads; the JSON lines of the same
puzzles; the paper sizes; an unwritable book.

    book_check.py KELVAR_PUZZLE WORK_FOLDER
"""
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

PUZZLE, WORK = sys.argv[1], sys.argv[2]
ENVIRONMENT = dict(os.environ, SOURCE_DATE_EPOCH="1700000000")
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(*arguments):
    return subprocess.run([PUZZLE, *arguments], capture_output=True, env=ENVIRONMENT, timeout=120)


def make_book(name, *arguments):
    path = os.path.join(WORK, name)
    result = run("--book", path, *arguments)
    check(result.returncode == 0 and result.stdout == b"" and result.stderr == b"",
          f"{name}: exit {result.returncode}, stderr {result.stderr!r}")
    return path


def printed_board(code):
    """The board of the tool's text output for the code: a row of tokens per board row."""
    result = run("--code", code)
    check(result.returncode == 0, f"--code {code}: exit {result.returncode} {result.stderr!r}")
    lines = result.stdout.decode().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("solution "))
    rows = int(lines[start].split()[1])
    return [line.split() for line in lines[start + 1:start + 1 + rows]]


def expected_sums(board):
    """The sums in reading order as the book places them: per board row, the across sums, then the
    down sums (across sits in a clue cell's upper half, down in its lower half)."""
    order = []
    for row in board:
        clues = [token.split("\\") for token in row if "\\" in token]
        order += [across for down, across in clues if across != "-"]
        order += [down for down, across in clues if down != "-"]
    return order


def expected_digits(board):
    return [token for row in board for token in row if "\\" not in token]


def words_of(pdf):
    """Per page, its words as (text, x_min, y_min, x_max, y_max)."""
    html = subprocess.run(["pdftotext", "-bbox-layout", pdf, "-"], capture_output=True, check=True).stdout
    html = re.sub(rb"<!DOCTYPE[^>]*>", b"", html).replace(b'xmlns="http://www.w3.org/1999/xhtml"', b"")
    pages = []
    for page in ElementTree.fromstring(html).iter("page"):
        pages.append([(word.text, float(word.get("xMin")), float(word.get("yMin")), float(word.get("xMax")),
                       float(word.get("yMax"))) for word in page.iter("word")])
    return pages


def in_reading_order(words):
    """Numbers in bands of one height, top to bottom, each band left to right."""
    words = sorted(words, key=lambda w: (w[2] + w[4]) / 2)
    height = min(w[4] - w[2] for w in words)
    bands, last = [], None
    for word in words:
        middle = (word[2] + word[4]) / 2
        if last is None or middle - last > height / 2:
            bands.append([])
        bands[-1].append(word)
        last = middle
    return [w[0] for band in bands for w in sorted(band, key=lambda w: w[1])]


def boards_of(page, title):
    """The page's captions that start with title, each with the numbers below and right of it up to
    the next caption."""
    captions, in_captions = [], set()
    for word in page:
        if word[0] == title:
            caption = sorted((w for w in page if abs(w[2] - word[2]) < 1 and w[1] >= word[1]), key=lambda w: w[1])
            caption = caption[:7 if title == "Puzzle" else 2]
            in_captions.update(caption)
            captions.append((word, [w[0] for w in caption]))
    captions.sort(key=lambda c: (round(c[0][4] / 20), c[0][1]))
    boards = []
    for caption, text in captions:
        def owner(w):
            above = [c for c, _ in captions if c[1] <= w[1] + 1 and c[4] <= w[2]]
            # The nearest row of captions above (captions fitted to their slot differ a little in
            # height), then the nearest to the left.
            return max(above, key=lambda c: (round(c[4] / 20), c[1])) if above else None
        numbers = [w for w in page if w[0].isdigit() and w not in in_captions and owner(w) == caption]
        boards.append((text, numbers))
    return boards


def check_book(pdf, count, per_page):
    pages = words_of(pdf)
    puzzle_pages = -(-count // per_page)
    check(len(pages) == puzzle_pages + -(-count // (per_page * 2)), f"{pdf}: {len(pages)} pages")
    codes = []
    for page in pages[:puzzle_pages]:
        for text, numbers in boards_of(page, "Puzzle"):
            number, rows, by, columns, level, code = text[1:7]
            check(number == str(len(codes) + 1) and by == "x", f"{pdf}: caption {text}")
            match = re.fullmatch(r"K1-(\d+)x(\d+)-([AUEMH])-.*", code)
            if not check(match and match.group(1) == rows and match.group(2) == columns and
                         match.group(3) == level[0], f"{pdf}: caption {text}"):
                continue
            codes.append(code)
            board = printed_board(code)
            check(in_reading_order(numbers) == expected_sums(board),
                  f"{pdf}: puzzle {number}'s sums {in_reading_order(numbers)}, printed {expected_sums(board)}")
    check(len(codes) == count, f"{pdf}: {len(codes)} captions of puzzles")
    solutions = 0
    for page in pages[puzzle_pages:]:
        for text, numbers in boards_of(page, "Solution"):
            check(text[1] == str(solutions + 1), f"{pdf}: caption {text}")
            # The digits are the tallest words; the sums beside them are half their size.
            tallest = max(w[4] - w[2] for w in numbers)
            digits = [w for w in numbers if w[4] - w[2] > tallest * 0.75]
            board = printed_board(codes[solutions])
            check(in_reading_order(digits) == expected_digits(board), f"{pdf}: solution {text[1]}'s digits")
            solutions += 1
    check(solutions == count, f"{pdf}: {solutions} solutions")
    return codes


def line_count(runs):
    """Lines of consecutive positions."""
    return sum(1 for i, at in enumerate(runs) if i == 0 or at != runs[i - 1] + 1)


def check_lines(pdf, rows, columns):
    """The first page's board, alone on it, as a picture: one dark line across it per row border,
    one down it per column border."""
    picture = os.path.join(WORK, "page")
    subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "72", "-gray", "-aa", "no", "-aaVector", "no",
                    pdf, picture], check=True)
    name = next(n for n in os.listdir(WORK) if n.startswith("page") and n.endswith(".pgm"))
    with open(os.path.join(WORK, name), "rb") as image:
        data = image.read()
    os.remove(os.path.join(WORK, name))
    magic, width, height, _, pixels = re.match(rb"(P5)\s+(\d+)\s+(\d+)\s+(\d+)\s(.*)", data, re.S).groups()
    width, height = int(width), int(height)
    dark = [[pixels[y * width + x] < 100 for x in range(width)] for y in range(height)]

    def longest(cells):
        best = run = 0
        for on in cells:
            run = run + 1 if on else 0
            best = max(best, run)
        return best
    across = [y for y in range(height) if longest(dark[y]) > width / 2]
    down = [x for x in range(width) if longest(dark[y][x] for y in range(height)) > width / 2]
    check(line_count(across) == rows + 2 and line_count(down) == columns + 2,
          f"{pdf}: {line_count(across)} lines across and {line_count(down)} down, for a board of "
          f"{rows + 1} x {columns + 1}")


def main():
    os.makedirs(WORK, exist_ok=True)
    generation = ["--rows", "8", "--columns", "9", "--difficulty", "easy", "--seed", "11"]
    one = make_book("one.pdf", "--puzzles", "7", "--jobs", "1", *generation)
    eight = make_book("eight.pdf", "--puzzles", "7", "--jobs", "8", *generation)
    with open(one, "rb") as a, open(eight, "rb") as b:
        check(a.read() == b.read(), "1 and 8 threads wrote different books")
    codes = check_book(one, 7, 4)
    for fonts in [subprocess.run(["pdffonts", one], capture_output=True, text=True).stdout]:
        check(re.search(r"\+DejaVuSans\s.*\byes\s+yes\b", fonts), f"the font is not embedded:\n{fonts}")
    info = subprocess.run(["pdfinfo", one], capture_output=True, text=True).stdout
    check("595.276 x 841.89 pts (A4)" in info and "Nov 14 22:13:20 2023" in info, f"A4 and the date:\n{info}")

    lines = run("--puzzles", "7", "--jsonl", *generation)
    puzzles = [json.loads(line) for line in lines.stdout.decode().splitlines()]
    check([p["code"] for p in puzzles] == codes, "the JSON lines' codes are not the book's")
    for puzzle in puzzles:
        board = printed_board(puzzle["code"])
        clues = [[r, c, None if t.split("\\")[0] == "-" else int(t.split("\\")[0]),
                  None if t.split("\\")[1] == "-" else int(t.split("\\")[1])]
                 for r, row in enumerate(board) for c, t in enumerate(row) if "\\" in t and t != "-\\-"]
        digits = ["".join(t if "\\" not in t else "." for t in row) for row in board]
        check(puzzle["clues"] == clues and puzzle["solution"] == digits and puzzle["size"] == [8, 9] and
              puzzle["level"] == "easy" and puzzle["rating"] in range(1, 4), f"JSON line {puzzle}")

    for per_page in ["1", "2", "6"]:
        book = make_book(f"per-page-{per_page}.pdf", "--puzzles", "5", "--per-page", per_page, "--paper", "letter",
                         "--rows", "12", "--columns", "7", "--seed", "3")
        check_book(book, 5, int(per_page))
        info = subprocess.run(["pdfinfo", book], capture_output=True, text=True).stdout
        check("612 x 792 pts (letter)" in info, f"letter paper:\n{info}")
        if per_page == "1":
            check_lines(book, 12, 7)

    missing = os.path.join(WORK, "no-such-folder", "book.pdf")
    result = run("--book", missing, "--puzzles", "2")
    check(result.returncode == 1 and result.stdout == b"" and
          result.stderr.decode() == f"kelvar-puzzle: {missing}: cannot write the book: No such file or directory\n",
          f"unwritable book: exit {result.returncode}, stderr {result.stderr!r}")
    folder = os.path.join(WORK, "a-folder.pdf")
    os.makedirs(folder, exist_ok=True)
    result = run("--book", folder, "--puzzles", "2")
    check(result.returncode == 1 and os.path.isdir(folder) and b"cannot write the book" in result.stderr,
          f"a folder as the book: exit {result.returncode}, stderr {result.stderr!r}")

    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


main()
