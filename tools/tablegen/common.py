"""Shared helpers of the table generator."""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))

# Katakana that the romaji table spells as one character (small kana included).
KANA_OK = set("ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノ"
              "ハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴー")

def hira_to_kata(text):
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)

def kata_to_hira(text):
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c for c in text)

def is_hiragana(c):
    return "ぁ" <= c <= "ゖ"

def is_jis0208(text):
    try:
        data = text.encode("euc_jp")
    except UnicodeEncodeError:
        return False
    return b"\x8f" not in data and b"\x8e" not in data

def ascii_only(text):
    return all(32 <= ord(c) < 127 for c in text)

def english_ok(text):
    return ascii_only(text) and "|" not in text and "\t" not in text and "~" not in text

def keyword_of(text, limit=24):
    """A lower-case answer with "-" between words, or None when the text makes
    no answer of at most `limit` bytes."""
    t = re.sub(r"\([^)]*\)", "", text.lower())
    t = re.sub(r"^\s*(to|a|an|the) ", "", t.strip())
    t = t.replace("'", "").replace("...", "").replace("!", "").replace("?", "")
    if not ascii_only(t) or re.search(r"[^a-z0-9 ,-]", t):
        return None
    if "," in t and not re.fullmatch(r"[0-9,]+", t):
        return None
    t = re.sub(r"[\s-]+", "-", t.strip()).strip("-")
    if not t or len(t) > limit:
        return None
    return t

def load_json(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        return json.load(f)

def field(value):
    if value is None:
        return "~"
    if isinstance(value, (list, tuple)):
        return "|".join(value)
    return str(value)

def write_table(folder, name, header, rows):
    """One record per line, fields split by tabs; "~" is a null text and "|"
    separates the texts of a list."""
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        for line in header:
            f.write(f"# {line}\n")
        for row in rows:
            texts = [field(v) for v in row]
            for t in texts:
                assert "\t" not in t and "\n" not in t, (name, row)
            f.write("\t".join(texts) + "\n")
