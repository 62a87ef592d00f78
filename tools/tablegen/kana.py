"""The kana tables, authored here row by row."""
from common import hira_to_kata, kata_to_hira

def full_width(romaji):
    return "".join("′" if c == "'" else chr(ord(c) + 0xFEE0) for c in romaji)

BASIC = [("あ", "a"), ("い", "i"), ("う", "u"), ("え", "e"), ("お", "o"),
         ("か", "ka"), ("き", "ki"), ("く", "ku"), ("け", "ke"), ("こ", "ko"),
         ("さ", "sa"), ("し", "shi"), ("す", "su"), ("せ", "se"), ("そ", "so"),
         ("た", "ta"), ("ち", "chi"), ("つ", "tsu"), ("て", "te"), ("と", "to"),
         ("な", "na"), ("に", "ni"), ("ぬ", "nu"), ("ね", "ne"), ("の", "no"),
         ("は", "ha"), ("ひ", "hi"), ("ふ", "fu"), ("へ", "he"), ("ほ", "ho"),
         ("ま", "ma"), ("み", "mi"), ("む", "mu"), ("め", "me"), ("も", "mo"),
         ("や", "ya"), ("ゆ", "yu"), ("よ", "yo"),
         ("ら", "ra"), ("り", "ri"), ("る", "ru"), ("れ", "re"), ("ろ", "ro"),
         ("わ", "wa"), ("を", "wo"), ("ん", "n")]
OLD = [("ゐ", "wi"), ("ゑ", "we")]
VOICED = [("が", "ga"), ("ぎ", "gi"), ("ぐ", "gu"), ("げ", "ge"), ("ご", "go"),
          ("ざ", "za"), ("じ", "ji"), ("ず", "zu"), ("ぜ", "ze"), ("ぞ", "zo"),
          ("だ", "da"), ("ぢ", "dji"), ("づ", "dzu"), ("で", "de"), ("ど", "do"),
          ("ば", "ba"), ("び", "bi"), ("ぶ", "bu"), ("べ", "be"), ("ぼ", "bo"),
          ("ぱ", "pa"), ("ぴ", "pi"), ("ぷ", "pu"), ("ぺ", "pe"), ("ぽ", "po")]
SMALL = [("ぁ", "xa"), ("ぃ", "xi"), ("ぅ", "xu"), ("ぇ", "xe"), ("ぉ", "xo"),
         ("ゃ", "xya"), ("ゅ", "xyu"), ("ょ", "xyo"), ("っ", "xtu")]
CONTRACTED_SERIES = [("き", "ky"), ("し", "sh"), ("ち", "ch"), ("に", "ny"), ("ひ", "hy"), ("み", "my"),
                     ("り", "ry"), ("ぎ", "gy"), ("じ", "j"), ("び", "by"), ("ぴ", "py")]

def contracted(series):
    out = []
    for kana, lead in series:
        for small, vowel in (("ゃ", "a"), ("ゅ", "u"), ("ょ", "o")):
            out.append((kana + small, lead + vowel))
    return out

def syllables():
    rows = BASIC + SMALL + VOICED + contracted(CONTRACTED_SERIES)
    assert len(rows) == 113 and rows[0] == ("あ", "a") and rows[-1] == ("ぴょ", "pyo")
    return rows

# Shape-based teaching order of the 48 basic kana, in lesson groups.
HIRAGANA_GROUPS = ["のつりうひふゆ", "いこにけたはほ", "しもせさきち", "らそろるえん",
                   "まよくへすむめぬ", "あおをなみてと", "れわねかやゐゑ"]
KATAKANA_GROUPS = ["ノソンツシ", "フラワウヲク", "タヌスマムヤセ", "ナメニコユヨ", "ハヘホトヒミ",
                   "チテサキオカケモ", "アイエリル", "レロネヰヱ"]

def recognition(katakana):
    romaji = dict(BASIC + OLD + VOICED)
    groups = KATAKANA_GROUPS if katakana else HIRAGANA_GROUPS
    rows = []
    for g, members in enumerate(groups):
        for kana in members:
            rows.append((str(g), kana, romaji[kata_to_hira(kana)]))
    assert len(rows) == 48 and len({r[1] for r in rows}) == 48
    for hira, r in VOICED:
        rows.append(("v", hira_to_kata(hira) if katakana else hira, r))
    if katakana:
        rows.append(("v", "ヴ", "vu"))
    return rows

SOUNDS = [
    ("a", "Like the a in \"father\"; short and open."),
    ("i", "Like the ee in \"elite\", but short."),
    ("u", "Like the oo in \"suit\", with relaxed lips."),
    ("e", "Like the e in \"wet\"."),
    ("o", "Like the o in \"post\", without the glide to w."),
    ("k", "As in \"kit\"."),
    ("s", "As in \"sit\"."),
    ("sh", "As in \"she\"; comes before i in \"shi\"."),
    ("t", "As in \"top\", tongue touching the teeth."),
    ("ch", "As in \"cheese\"; comes before i in \"chi\"."),
    ("ts", "As in \"hot soup\" run together: hoTSoup."),
    ("n", "As in \"net\"."),
    ("h", "As in \"hat\", with relaxed lips."),
    ("f", "Between F and H: blow through loose lips."),
    ("m", "As in \"map\"."),
    ("y", "As in \"yes\"."),
    ("r", "A quick tap between L and D."),
    ("w", "As in \"was\", with hardly rounded lips."),
    ("g", "As in \"got\"; in words often soft as in \"singing\"."),
    ("z", "As in \"zoo\".  The DAKUON (muddy sound) of S."),
    ("j", "As in \"jeep\".  The DAKUON (muddy sound) of SH."),
    ("d", "As in \"dog\".  The DAKUON (muddy sound) of T."),
    ("b", "As in \"but\".  The DAKUON (muddy sound) of H."),
    ("p", "As in \"pen\".  The HANDAKUON (half-muddy sound) of H."),
    ("dj", "The DAKUON of CH; pronounced as J."),
    ("dz", "The DAKUON of TS; pronounced as Z."),
    ("ky", "K blended with Y into one sound, as in \"Tokyo\"."),
    ("gy", "G blended with Y into one sound."),
    ("ny", "N blended with Y, as in \"canyon\"."),
    ("hy", "H blended with Y, as in \"hue\"."),
    ("my", "M blended with Y, as in \"music\"."),
    ("ry", "A tapped R blended with Y."),
    ("by", "B blended with Y, as in \"beauty\"."),
    ("py", "P blended with Y, as in \"pure\"."),
    ("v", "Only in loanwords; most speakers say B."),
    ("x", "Typing only: x before a kana makes it small."),
    ("nn", "The syllable N on its own; type nn or n'."),
]

def sounds():
    assert len(SOUNDS) == 37
    return [(full_width(r), r, note) for r, note in SOUNDS]

def kana_rows(kana_to_romaji):
    """The 168 rows of the kana introduction:
    (romaji, hiragana, katakana, alternative romaji, note)."""
    rows = []

    def add(romaji, hira, kata="", alt="", note=None):
        kata = hira_to_kata(hira) if kata == "" else kata
        if alt == "":
            alt = kana_to_romaji(kata)
        rows.append((romaji, hira, kata, alt, note))

    for h, r in BASIC[:5]:
        add(r, h)
    notes = {"shi": "S before I becomes SH", "chi": "T before I becomes CH", "tsu": "T before U becomes TS",
             "fu": "H before U becomes F"}
    for h, r in BASIC[5:35]:
        add(r, h, note=notes.get(r))
    add("ya", "や")
    add("yi", "い", note="old spelling, said as I")
    add("yu", "ゆ")
    add("ye", "ゑ", note="old kana, said as E")
    rows[-1] = ("ye", "ゑ", "ヱ", rows[-1][3], rows[-1][4], "ｙｅ（ゑ）")
    add("ye", "え", note="old spelling, said as E")
    add("yo", "よ")
    for h, r in BASIC[38:43]:
        add(r, h)
    add("wa", "わ")
    add("wi", "ゐ", note="old kana, said as I")
    add("wu", "う", note="old spelling, said as U")
    add("we", "ゑ", note="old kana, said as E")
    add("wo", "を", note="said as O")
    add("n", "ん", note="a syllable of its own")
    # The particles share their romaji with other rows; their full-width
    # romaji names the kana so that every row has a name of its own.
    rows.append(("o", "を", None, "wo", "object marker", "ｏ（を）"))
    rows.append(("wa", "は", None, "ha", "topic marker", "ｗａ（は）"))
    rows.append(("e", "へ", None, "he", "direction marker", "ｅ（へ）"))
    for romaji, hira, note in [
        ("n'ta", "んた", "N before T: tongue behind the teeth"),
        ("n'da", "んだ", "N before D: tongue behind the teeth"),
        ("n'na", "んな", "N before N: held a little longer"),
        ("n'ji", "んじ", "N before J: tongue behind the teeth"),
        ("n'za", "んざ", "N before Z: tongue behind the teeth"),
        ("hn'sa", "んさ", "N before S: nasal, the tongue does not touch"),
        ("hn'ha", "んは", "N before H: nasal, the tongue does not touch"),
        ("ng'ka", "んか", "N before K: said as NG"),
        ("ng'ga", "んが", "N before G: said as NG"),
        ("m'ma", "んま", "N before M: said as M"),
        ("m'ba", "んば", "N before B: said as M"),
        ("m'pa", "んぱ", "N before P: said as M"),
        ("n'ra", "んら", "N before R: the tongue just touches"),
    ]:
        add(romaji, hira, note=note)
    for romaji, hira, kata, note in [
        ("aa", "ああ", "アー", "long A"), ("ii", "いい", "イー", "long I"), ("uu", "うう", "ウー", "long U"),
        ("ee", "ええ", "エー", "long E"), ("ei", "えい", "エイ", "one blended syllable, a long E"),
        ("oo", "おお", "オー", "long O"), ("ou", "おう", "オウ", "one blended syllable, a long O")]:
        rows.append((romaji, hira, kata, None, note))
    vowels = "aiueo"
    hira_vowel = dict(zip(vowels, "あいうえお"))
    for first in vowels:
        for second in vowels:
            if first == second:
                continue
            romaji = first + second
            note = None
            if romaji in ("ei", "ou"):
                romaji = first + "'" + second
                note = "say each separately"
            add(romaji, hira_vowel[first] + hira_vowel[second], alt=first + second, note=note)
    held = {"k": "held K", "s": "long hissing-S", "t": "held T", "p": "held P"}
    for lead, series in (("k", "かきくけこ"), ("s", "さしすせそ"), ("t", "たちつてと"), ("p", "ぱぴぷぺぽ")):
        for kana in series:
            single = dict(BASIC + VOICED)[kana]
            romaji = lead + "'" + single
            alt = ("t" + single) if single.startswith("ch") else (single[0] + single)
            add(romaji, "っ" + kana, alt=alt, note=held[lead])
    for h, r in contracted([("き", "ky"), ("し", "sh"), ("じ", "j"), ("ち", "ch"), ("に", "ny"),
                            ("ひ", "hy"), ("み", "my"), ("り", "ry")]):
        add(r, h, note="one blended syllable")
    for h, r in VOICED:
        add(r, h, note={"dji": "said as JI", "dzu": "said as ZU"}.get(r))
    for romaji, hira, alt, note in [("s'ki", "すき", "suki", "whispered U"), ("des'", "です", "desu", "whispered U"),
                                    ("sh'ta", "した", "shita", "whispered I"), ("ich'", "いち", "iti", "whispered I")]:
        add(romaji, hira, alt=alt, note=note)
    assert len(rows) == 168, len(rows)
    return [(r[5] if len(r) > 5 else full_width(r[0]),) + r[:5] for r in rows]

KANA_KEYS = "ハチシトキリノケクレマイテタカスムラニセンナヒソサコツモメネミルユヨオエウヤアゥョェャッォュァロワホフヘヌ゛ヲ゜ー・、」。「"
assert len(KANA_KEYS) == 62
