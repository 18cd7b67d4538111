#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: our sample question files in the
forms they meet in churches (code page 949 with CR LF as the program writes them,
UTF-8 from today's editors, with and without a byte-order mark, LF-only) and the
awkward files the readers must survive. Run from anywhere; rewrites fuzz/corpus/."""
import pathlib
import shutil

here = pathlib.Path(__file__).resolve().parent
samples = here.parent / "samples"
corpus = here / "corpus"


def lines_of(name):
    return (samples / name).read_text(encoding="utf-8").splitlines()


def as_written(lines):
    """The program's own output: code page 949, CR LF, one more CR LF at the end."""
    return ("".join(line + "\r\n" for line in lines) + "\r\n").encode("cp949")


verse_set = lines_of("QST.KVD.txt")
name_set = lines_of("QST2.KVD.txt")
bank = lines_of("Bible.KVD.txt")

common = {
    "uhc-only-syllables": "똠방각하;쓩;1;2;\r\n".encode("cp949"),
    "lone-cr": b"a;b;1;2;\rc;d;3;4;\r",
    "mixed-line-ends": b"1;a;\r\n2;b;\n3;c;\r4;d;\n\r5;e;",
    "blank-and-space-lines": b"\r\n   \r\nx;y;1;2;\r\n \t \r\n;\r\n",
    "no-separator": "하나님은 사랑이시라\r\n".encode("cp949"),
    "short-line": b"a;b\r\n",
    "twelve-lines": b"".join(b"%d;book;%d;%d;\r\n" % (i, i, i) for i in range(12)),
    "nul-bytes": b"a\0b;c\0;\r\n\0\0\0\r\n",
    "not-949-lead-before-cr": b"ab\x81\r\ncd;\xff\xfe;\x80;\r\n\xa1",
    "utf8-bom-empty": b"\xef\xbb\xbf",
    "utf8-lone-surrogate": b"\xed\xa0\x80;x;\r\n",
    "utf8-overlong": b"\xc0\xaf;\xe0\x80\xaf;\r\n",
    "utf8-four-byte": "🙏 아멘;x;1;1;\r\n".encode("utf-8"),
    "949-that-is-valid-utf8": "짜짝;책;\r\n".encode("cp949"),
}

targets = {
    "codepage": {
        "verse-set-949": as_written(verse_set),
        "verse-set-utf8-lf": ("\n".join(verse_set) + "\n").encode("utf-8"),
        "verse-set-utf8-bom": b"\xef\xbb\xbf" + ("\r\n".join(verse_set)).encode("utf-8"),
    },
    "question_sets": {
        "verse-set-949": as_written(verse_set),
        "name-set-949": as_written(name_set),
        "verse-set-utf8-lf": ("\n".join(verse_set) + "\n").encode("utf-8"),
        "name-set-utf8-bom": b"\xef\xbb\xbf" + ("\r\n".join(name_set) + "\r\n").encode("utf-8"),
    },
    "bank": {
        "bank-949": as_written(bank),
        "bank-utf8-lf": ("\n".join(bank) + "\n").encode("utf-8"),
        "bank-empty": b"\r\n",
    },
}

for target, files in targets.items():
    folder = corpus / target
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, data in {**files, **common}.items():
        (folder / name).write_bytes(data)
