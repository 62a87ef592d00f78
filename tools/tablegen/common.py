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

# ---------------------------------------------------------------------------
# Senses a learner may be shown

# Senses that EDICT marks as colloquial, slang, archaic, obsolete, obscure,
# rare, vulgar, derogatory, sensitive or X-rated, and names of places and people.
HIDDEN_SENSE_TAGS = {"col", "sl", "net-sl", "m-sl", "male-sl", "arch", "obs", "obsc", "rare", "dated", "vulg",
                     "derog", "sens", "X", "person", "place"}

FIRST_SENSE_HIDES_ALL = {"person", "place", "vulg", "derog", "sens", "X"}

# Words that no shown meaning or accepted answer holds: vulgar, sexual or
# insulting, also where a gloss uses them in an innocent sense ("chink" for a gap).
OFFENSIVE_WORDS = {
    "arse", "arsehole", "ass", "asshole", "bastard", "bitch", "bugger", "chink", "clitoris", "cock", "coitus",
    "copulate", "copulation", "cretin", "crap", "cunt", "dick", "dyke", "ejaculation", "erection", "erotic",
    "fag", "faggot", "fornication", "fuck", "gay", "genital", "genitalia", "genitals", "harlot", "hooker",
    "imbecile", "intercourse", "jap", "lewd", "masturbate", "masturbation", "moron", "nigger", "obscene",
    "orgasm", "penis", "pimp", "porn", "porno", "pornographic", "pornography", "prostitute", "prostitution", "pubic",
    "pussy", "queer", "rape", "retard", "scrotum", "semen", "sexual", "sexually", "shit", "slut", "sperm",
    "testicle", "testicles", "tit", "tits", "twat", "vagina", "whore", "wank",
}

def offensive(gloss):
    return any(w in OFFENSIVE_WORDS for w in re.findall(r"[a-z]+", gloss.lower()))

def names_something(gloss):
    """A gloss that is a proper name: it starts with a capital letter ("the
    North" too)."""
    text = re.sub(r"^\s*(\([^)]*\)\s*)+", "", gloss)
    text = re.sub(r"^(the|a|an) ", "", text)
    return text[:1].isupper()

def shown_senses(entry):
    """The senses of an EDICT entry that a learner may be shown, in order: no
    sense with a hidden tag, no offensive gloss, and after the first sense
    none that only names a place or person. An entry whose first sense is a
    name (ナポレオン) or an insult (盲 めくら) shows nothing: its other senses
    come from the name or share the insult."""
    out = []
    if entry["senses"] and any(t in FIRST_SENSE_HIDES_ALL for t in entry["senses"][0]["tags"]):
        return out
    for sense in entry["senses"]:
        if any(t in HIDDEN_SENSE_TAGS for t in sense["tags"]):
            continue
        glosses = [g for g in sense["glosses"] if g.strip() and not offensive(g)]
        if not glosses or (out and names_something(glosses[0])):
            continue
        out.append(dict(sense, glosses=glosses))
    return out

# ---------------------------------------------------------------------------
# English a learner knows

WORD_LISTS = ("/usr/share/dict/american-english", "/usr/share/dict/british-english")
# Words every learner of this game knows although the word lists lack them.
LEARNER_WORDS = {"kanji", "kana", "tatami", "shogi"}

class EnglishWords:
    """Everyday English: the words of the general word lists (Debian's
    wamerican and wbritish), in any case and with or without apostrophes."""

    def __init__(self, words):
        self.words = set(LEARNER_WORDS)
        for w in words:
            w = w.strip().lower()
            if w:
                self.words.add(w)
                self.words.add(w.replace("'", ""))

    @classmethod
    def from_files(cls, paths):
        words = []
        for path in paths:
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    words += f.read().split("\n")
            except OSError:
                raise SystemExit(f"{path} is missing: install Debian's wamerican and wbritish packages")
        return cls(words)

    def knows(self, keyword):
        """Every word of a keyword or gloss ("ring-shape", "77th birthday") is everyday English."""
        parts = re.findall(r"[a-z0-9,']+", keyword.lower().replace("...", " "))
        return bool(parts) and all(p.strip(",'") in self.words or re.fullmatch(r"[0-9,]+(st|nd|rd|th)?", p)
                                   for p in parts)

# The English the generator judges keywords by; tablegen.py sets it.
english = EnglishWords([])

def use_english(words):
    global english
    english = words
