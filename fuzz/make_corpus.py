#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: our sample question files in the
forms they meet in churches (code page 949 with CR LF as the program writes them,
UTF-8 from today's editors, with and without a byte-order mark, LF-only) and the
awkward files the readers must survive; small Bibles in each import format and
queries as the find box sees them; what phones send the laptop (request heads and
WebSocket frames, well-formed and broken). Run from anywhere; rewrites fuzz/corpus/."""
import pathlib
import json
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

for files in targets.values():
    files.update(common)

VERSES = [
    ("1", "창세기", "1", "1", "태초에 하나님이 천지를 창조하시니라"),
    ("1", "창세기", "1", "2", "땅이 혼돈하고 공허하며"),
    ("43", "요한복음", "3", "16", "하나님이 세상을 이처럼 사랑하사; 독생자를 주셨으니"),
    ("19", "시편", "23", "1-2", "여호와는 나의 목자시니, 내가 \"부족함이\" 없으리로다"),
]
OSIS_IDS = {"1": "Gen", "43": "John", "19": "Ps"}


def by_book():
    books = {}
    for number, name, chapter, verse, text in VERSES:
        books.setdefault((number, name), []).append((chapter, verse, text))
    return books


def zefania():
    out = ['<?xml version="1.0" encoding="utf-8"?>\n<XMLBIBLE biblename="표본">']
    for (number, name), verses in by_book().items():
        out.append(f'<BIBLEBOOK bnumber="{number}" bname="{name}">')
        for chapter, verse, text in verses:
            out.append(f'<CHAPTER cnumber="{chapter}"><VERS vnumber="{verse}">{text}'
                       '<NOTE>각주</NOTE><BR/></VERS></CHAPTER>')
        out.append("</BIBLEBOOK>")
    out.append("</XMLBIBLE>")
    return "\n".join(out)


def opensong():
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n<bible>']
    for (_, name), verses in by_book().items():
        out.append(f'<b n="{name}">')
        for chapter, verse, text in verses:
            out.append(f'<c n="{chapter}"><v n="{verse}">{text}</v></c>')
        out.append("</b>")
    out.append("</bible>")
    return "\n".join(out)


def osis(milestones):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n<osis><osisText>']
    for (number, _), verses in by_book().items():
        book = OSIS_IDS[number]
        out.append(f'<div type="book" osisID="{book}"><chapter osisID="{book}.{verses[0][0]}">'
                   '<title>제목</title><p>')
        for chapter, verse, text in verses:
            ref = f"{book}.{chapter}.{verse.split('-')[0]}"
            if milestones:
                out.append(f'<verse sID="{ref}"/>{text}<note>주<reference>롬 5:8</reference></note>'
                           f'<lb/><verse eID="{ref}"/>')
            else:
                out.append(f'<verse osisID="{ref}">{text}</verse>')
        out.append("</p></chapter></div>")
    out.append("</osisText></osis>")
    return "\n".join(out)


def csv():
    rows = ["book,chapter,verse,text"]
    for number, name, chapter, verse, text in VERSES:
        quoted = '"' + text.replace('"', '""') + '"'
        rows.append(f"{number if number == '19' else name},{chapter},{verse},{quoted}")
    return "\r\n".join(rows) + "\r\n"


targets["bible"] = {
    "zefania.xml": zefania().encode("utf-8"),
    "opensong.xml": opensong().encode("utf-8"),
    "osis-container.xml": osis(False).encode("utf-8"),
    "osis-milestone.xml": osis(True).encode("utf-8"),
    "bible.csv": csv().encode("utf-8"),
    "bible-949.csv": csv().encode("cp949", errors="replace"),
    "zefania-utf16.xml": zefania().replace("utf-8", "UTF-16").encode("utf-16"),
    "doctype.xml": ('<?xml version="1.0"?><!DOCTYPE bible [<!ENTITY a "말씀">]>'
                    '<bible><b n="1"><c n="1"><v n="1">&a; &amp; &#xAC00;</v></c></b></bible>').encode("utf-8"),
    "cut-off.xml": zefania().encode("utf-8")[:200],
}

targets["verse_query"] = {
    name: query.encode("utf-8")
    for name, query in {
        "reference": "요 3:16",
        "reference-joined": "요3:16",
        "reference-words": "요한복음 3장 16절",
        "verse-range": "창 1:1-5",
        "chapter-range": "창 1-3",
        "whole-book": "요한복음",
        "numbered-book": "요한1서 4:8",
        "words": "하나님 사랑",
        "initials": "ㅎㄴㄴ ㅅㄹ",
        "typing-on": "요 3:",
    }.items()
}



def phone_frame(first, payload, masked=True, length_form=None):
    """A frame as a phone sends it, with the length in its shortest form unless told."""
    size = len(payload)
    form = length_form or (1 if size < 126 else 2 if size <= 0xFFFF else 8)
    mask_bit = 0x80 if masked else 0
    out = bytearray([first])
    if form == 1:
        out.append(mask_bit | size)
    elif form == 2:
        out += bytes([mask_bit | 126]) + size.to_bytes(2, "big")
    else:
        out += bytes([mask_bit | 127]) + size.to_bytes(8, "big")
    if not masked:
        return bytes(out) + payload
    mask = b"\x01\x02\x03\x04"
    return bytes(out) + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload))


def phone_text(text):
    return phone_frame(0x81, text.encode("utf-8"))


HOST = "192.168.0.23:8765"
UPGRADE = (f"GET /ws HTTP/1.1\r\nHost: {HOST}\r\nOrigin: http://{HOST}\r\nUpgrade: websocket\r\n"
           "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
           "Sec-WebSocket-Version: 13\r\n\r\n").encode("ascii")
JOIN = '{"t":"join","code":"0423","name":"다윗","team":1}'
ANSWER = '{"t":"answer","round":3,"tile":7}'

targets["phone_requests"] = {
    "page-request": f"GET / HTTP/1.1\r\nHost: {HOST}\r\n\r\n".encode("ascii"),
    "page-from-qr": (f"GET /?code=0423 HTTP/1.1\r\nHost: {HOST}\r\nUser-Agent: Mozilla/5.0 (Linux; Android 14)\r\n"
                     "Accept: text/html\r\nAccept-Language: ko-KR,ko;q=0.9\r\n\r\n").encode("ascii"),
    "upgrade-request": UPGRADE,
    "upgrade-then-frames": UPGRADE + phone_text(JOIN) + phone_text(ANSWER) + phone_frame(0x89, b"hi"),
    "frames": (phone_text(JOIN) + phone_frame(0x89, b"ik") + phone_frame(0x8A, b"")
               + phone_frame(0x88, (1000).to_bytes(2, "big") + "끝".encode("utf-8"))),
    "long-text": phone_text("말씀" * 85),  # 510 bytes: the longest a phone may send, nearly
    "length-126-form": phone_frame(0x81, b"x" * 200),
    "overlong-length-form": phone_frame(0x81, b"short", length_form=2),
    "unmasked": phone_frame(0x81, b"x", masked=False),
    "binary": phone_frame(0x82, b"\x00\x01"),
    "fragments": phone_frame(0x01, b"ab") + phone_frame(0x80, b"cd"),
    "bad-utf8-text": phone_frame(0x81, b"\xed\xa0\x80\xc0\xaf"),
    "cut-off-frame": phone_text(ANSWER)[:9],
    "head-with-junk": b"GET / HTTP/1.1\r\nHost: a\rb\r\nX : y\r\n\r\n",
    # One frame of every request in the table of phone requests (PhoneRequests.cpp);
    # a test checks each reads as its request, so a new request needs its line here.
    "request-join": phone_text(JOIN),
    "request-rejoin": phone_text('{"t":"rejoin","token":"0123456789abcdef0123456789abcdef"}'),
    "request-team": phone_text('{"t":"team","team":2}'),
    "request-answer": phone_text(ANSWER),
    # Seats and names: joins that a class, a shared tablet and a hostile device send,
    # a team chosen again, and the scores list a phone hears.
    "join-emoji-name": phone_text('{"t":"join","code":"0423","name":"' + "😀" * 17 + '","team":0}'),
    "join-marks-and-jamo": phone_text('{"t":"join","code":"0423","name":"'
                                      + "q\u0323\u0307" * 9 + "\u1112\u1161\u11ab" * 9 + '"}'),
    "join-escaped-lone-surrogate": phone_text('{"t":"join","code":"0423","name":"\\ud83d\\ude00\\ud800a"}'),
    "join-format-characters": phone_text('{"t":"join","code":"0423","name":"  \u202e다\u200d윗\\u0000 %1 %2 "}'),
    "tablet-joins-twice-then-team": (phone_text(JOIN) + phone_text(JOIN.replace('"team":1', '"team":0'))
                                     + phone_text('{"t":"team","team":2}')),
    "join-flood": b"".join(phone_text('{"t":"join","code":"%04d","name":"철수"}' % n) for n in range(12)),
    "scores-list": phone_text(json.dumps({"t": "scores", "players": 200, "lines": (
        [{"place": 1 + (i > 0), "name": "가" * 15, "team": i % 2, "points": 3 - (i > 0)} for i in range(10)]
        + [{"place": 200, "name": "꼴찌", "team": -1, "points": -1, "me": True}])}, ensure_ascii=False)),
    # Each on their own: one answer a word (a second is refused), answers that name no
    # word or odd numbers, and what a phone hears from the word setting off to its verdict.
    "each-answer-then-again": (phone_text('{"t":"answer","round":0,"tile":3}')
                               + phone_text('{"t":"answer","round":0,"tile":4}')
                               + phone_text('{"t":"answer","round":1,"tile":3}')),
    "each-answer-without-word": phone_text('{"t":"answer","tile":2}'),
    "each-answer-odd-numbers": b"".join(phone_text('{"t":"answer","round":%s,"tile":%s}' % pair) for pair in [
        ("-1", "0"), ("1e300", "2"), ("2.5", "1"), ('"0"', "1"), ("0", "49"), ("0", "50"), ("0", "-1"),
        ("null", "true"), ("2147483648", "-2147483649")]),
    "each-heard-round": phone_text(json.dumps({"t": "round", "mode": "each", "round": 4, "of": 50, "ms": 7340,
                                               "turn": -1, "covered": list(range(50)), "answered": 17})),
    "each-heard-verdicts": b"".join(phone_text(json.dumps(m, ensure_ascii=False)) for m in [
        {"t": "taken", "round": 4, "tile": 17},
        {"t": "ignored", "reason": "again"}, {"t": "ignored", "reason": "late"},
        {"t": "ignored", "reason": "from-next"}, {"t": "ignored", "reason": "not-covered"},
        {"t": "wait"},
        {"t": "verdict", "round": 4, "tile": 6, "answer": 17, "right": False, "points": 38},
        {"t": "verdict", "round": 5, "tile": 2, "answer": -1, "right": False, "points": 38}]),
}

# Class rosters as teachers have them: a spreadsheet column pasted, and CSV files as
# Excel saves them (UTF-8 with a byte-order mark, or code page 949 in Korean Excel).
targets["roster"] = {
    "paste-column": "김하늘\r\n이가람\r\n박나래\r\n".encode("utf-8"),
    "paste-rows-with-tabs": "이름\t학년\n김하늘\t3\n\n  이가람 \t4\n김하늘\t3\n".encode("utf-8"),
    "csv-utf8-bom-header": b"\xef\xbb\xbf" + "번호,이름,학년\r\n1,김하늘,3\r\n2,이가람,4\r\n".encode("utf-8"),
    "csv-949": "성명,반\r\n똠방,1\r\n쓩,2\r\n".encode("cp949"),
    "csv-quoted": '이름,메모\n"김, 하늘","a""b"\n"이\n가람",x\n"박""나래"""\n'.encode("utf-8"),
    "csv-open-quote": '"김하늘\n이가람'.encode("utf-8"),
    "csv-english-header": b"Grade,NAME\r\n3,Hana\r\n4,Dan\r\n",
}

for target, files in targets.items():
    folder = corpus / target
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)
