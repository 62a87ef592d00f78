"""Derives the kanji table, its lessons and the four word tables plus the word
reading table from KANJIDIC, EDICT and an IDS decomposition file."""
import re
from collections import defaultdict, namedtuple

import common
from common import (KANA_OK, hira_to_kata, kata_to_hira, is_hiragana, is_jis0208, keyword_of, english_ok, ascii_only,
                    offensive, shown_senses)

SEED = list("一二三五七八")
KANJI_COUNT = 1972
LESSON_COUNT = 300
FIRST_LESSONS = 33
FIRST_KANJI = 206

# Names of components that are not kanji of their own (or read better by a
# name than by their kanji's dictionary meaning).
PRIMITIVE_NAMES = {
    "氵": "water", "亻": "person", "扌": "hand", "訁": "words", "言": "words", "辶": "road", "⻌": "road",
    "⻍": "road", "艹": "grass", "⺾": "grass", "釒": "metal", "金": "metal", "忄": "heart", "礻": "altar",
    "衤": "clothes", "阝": "village", "刂": "sword", "宀": "roof", "冖": "cover", "亠": "lid",
    "疒": "sickness", "彳": "going", "犭": "beast", "糹": "thread", "糸": "thread", "飠": "food",
    "灬": "fire", "罒": "net", "爫": "claw", "攵": "strike", "攴": "strike", "廴": "stretch",
    "癶": "legs apart", "耂": "old", "覀": "west", "西": "west", "冫": "ice", "⺌": "small", "⺍": "small",
    "⺮": "bamboo", "竹": "bamboo", "𥫗": "bamboo", "月": "moon", "⺼": "flesh", "⺶": "sheep", "⺷": "sheep",
    "𦍌": "sheep", "⺈": "knife", "⺊": "divining rod", "丷": "horns", "𠂉": "slanted top", "𠆢": "peaked roof",
    "乚": "hook", "亅": "hook", "丿": "slash", "丶": "dot", "乙": "fishhook", "丨": "stick", "㇐": "line",
    "匚": "box", "匸": "hiding", "冂": "frame", "凵": "container", "勹": "wrap", "厶": "private",
    "廾": "two hands", "弋": "ceremony", "彐": "broom", "彡": "hair", "戈": "spear", "斤": "axe",
    "歹": "death", "殳": "weapon", "气": "steam", "爿": "bed", "疋": "roll of cloth", "皿": "dish",
    "禾": "grain", "穴": "hole", "缶": "can", "羽": "feathers", "耒": "plough", "聿": "brush",
    "臼": "mortar", "舛": "dance", "艮": "stopping", "虍": "tiger", "隹": "bird", "雨": "rain",
    "頁": "page", "鬼": "ghost", "黽": "frog", "鼎": "tripod", "夂": "winter", "夊": "slow",
    "巛": "river", "川": "river", "工": "craft", "己": "self", "巾": "cloth", "干": "dry", "幺": "short thread",
    "广": "shelter", "厂": "cliff", "尸": "corpse", "屮": "sprout", "山": "mountain", "囗": "enclosure",
    "夕": "evening", "大": "big", "女": "woman", "子": "child", "寸": "inch", "小": "small", "尢": "lame",
    "⺧": "cow", "牜": "cow", "王": "king", "玉": "jewel", "𤣩": "jewel", "⺩": "jewel", "示": "altar",
    "⺗": "heart", "心": "heart", "手": "hand", "水": "water", "火": "fire", "衣": "clothes", "⻖": "village",
    "⻏": "village", "⺅": "person", "人": "person", "𧾷": "foot", "⻊": "foot", "足": "foot", "𠃊": "hook",
    "𠂇": "left hand", "𠮷": "lucky", "龷": "together", "𡗗": "spring", "𠦝": "morning", "𦥑": "mortar",
    "卄": "twenty", "丰": "abundant", "士": "samurai", "土": "soil", "口": "mouth", "日": "sun", "目": "eye",
}

def parse_kanjidic(path):
    kanji = {}
    with open(path, encoding="euc_jp", errors="replace") as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split(" ")
            char = fields[0]
            meanings = re.findall(r"\{([^}]*)\}", line)
            grade = 0
            freq = None
            on, kun = [], []
            in_names = False
            for field in fields[2:]:
                if field.startswith("{"):
                    break
                if field in ("T1", "T2"):
                    in_names = True
                    continue
                if re.match(r"^G\d+$", field):
                    grade = int(field[1:])
                if re.match(r"^F\d+$", field):
                    freq = int(field[1:])
                if in_names:
                    continue
                if re.match(r"^[ァ-ヶー]+$", field.replace("-", "")):
                    on.append(field)
                elif re.match(r"^[ぁ-ゖ.\-]+$", field):
                    kun.append(field)
            kanji[char] = {"grade": grade, "freq": freq, "on": on, "kun": kun, "meanings": meanings}
    return kanji

def parse_edict(path):
    """Yields (word, reading, senses, pos_first, common) per line; senses is a
    list of gloss lists, each gloss stripped of tags."""
    entries = []
    with open(path, encoding="euc_jp", errors="strict") as f:
        raw = f.buffer if hasattr(f, "buffer") else f
    with open(path, "rb") as f:
        for raw_line in f:
            try:
                line = raw_line.decode("euc_jp")
            except UnicodeDecodeError:
                continue
            m = re.match(r"^(\S+) (?:\[(\S+)\] )?/(.*)/$", line.rstrip("\n"))
            if not m:
                continue
            word, reading, body = m.group(1), m.group(2) or m.group(1), m.group(3)
            common = "(P)" in body.split("/")
            parts = [p for p in body.split("/") if p and p != "(P)" and not p.startswith("EntL")]
            senses = []
            pos_first = []
            current = None
            for part in parts:
                tags = re.findall(r"^\s*\(([^)]*)\)", part)
                text = part
                tag_list = []
                while True:
                    tm = re.match(r"^\s*\(([^)]*)\)\s*", text)
                    if not tm:
                        break
                    tag_list.append(tm.group(1))
                    text = text[tm.end():]
                is_new = any(re.match(r"^\d+$", t) for t in tag_list) or current is None
                if is_new:
                    current = {"glosses": [], "tags": []}
                    senses.append(current)
                current["tags"] += [t for t in tag_list if not re.match(r"^\d+$", t)]
                current["glosses"].append(text.strip())
            if not senses:
                continue
            mark_affix_senses(senses)
            entries.append({"word": word, "reading": reading, "senses": senses, "common": common,
                            "pos": senses[0]["tags"]})
    return entries

def keep_glosses(edict, kept):
    """The dictionary with the hand-kept glosses of the words in kept ({word:
    [gloss, ...]}): every other gloss of those words is dropped, and a sense
    left without a gloss goes too. A listed word that is not in the dictionary,
    or keeps nothing, stops the generator."""
    out = []
    found = set()
    for e in edict:
        wanted = kept.get(e["word"])
        if wanted is None:
            out.append(e)
            continue
        senses = []
        for sense in e["senses"]:
            glosses = [g for g in sense["glosses"] if clean_gloss(g) in wanted]
            if glosses:
                senses.append(dict(sense, glosses=glosses))
        if senses:
            found.add(e["word"])
            out.append(dict(e, senses=senses))
    missing = [w for w in kept if w not in found]
    if missing:
        raise SystemExit("kept glosses match nothing for " + " ".join(missing))
    return out

# Word classes of a word used only after or before another: suffix, prefix,
# noun used as a suffix or prefix, counter.
AFFIX_POS = {"suf", "pref", "n-suf", "n-pref", "ctr"}
# Word classes of a word that stands alone beside an affix use: noun, pronoun,
# numeral. Other classes beside an affix tell how the affixed word inflects
# (難い にくい (suf,adj-i), 的 (suf,adj-na)).
WORD_POS = re.compile(r"^(n|n-adv|n-t|n-pr|pn|num)$")
OTHER_POS = re.compile(r"^(adj-\w+|adv|adv-to|exp|int|conj|aux|aux-v|aux-adj|cop|prt|unc|v[1-5]\S*|vi|vt|vs|vs-\w|vk|vz"
                       r"|vn|vr|v-unspec)$")

def mark_affix_senses(senses):
    """Sets "affix" on each sense: true when its word classes make it a
    suffix, prefix or counter and no word of its own (的 (suf,adj-na), 人 にん
    (ctr); not 上 うえ (n,adj-no,n-adv,n-suf)). A sense that names no word
    class has the classes of the sense before it."""
    affix = False
    for sense in senses:
        pos = [p for t in sense["tags"] for p in t.split(",")
               if p in AFFIX_POS or WORD_POS.match(p) or OTHER_POS.match(p)]
        if pos:
            affix = any(p in AFFIX_POS for p in pos) and not any(WORD_POS.match(p) for p in pos)
        sense["affix"] = affix

def ids_components(ids_path):
    table = {}
    with open(ids_path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or "\t" not in line:
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3:
                continue
            char = parts[1]
            chosen = None
            for seq in parts[2:]:
                m = re.match(r"^\^(.*)\$\(([A-Z]*)\)", seq)
                if m and ("J" in m.group(2) or chosen is None):
                    chosen = m.group(1)
                    if "J" in m.group(2):
                        break
            if chosen:
                table[char] = chosen
    return table

def top_components(seq):
    """Components of an IDS sequence, nested operators flattened."""
    return [c for c in seq if not (0x2FF0 <= ord(c) <= 0x2FFF) and c not in "{}" and not c.isdigit()]

# Teaching-order goals: where the most needed kanji must stand at the latest.
FIRST_GRADE_BY = FIRST_KANJI  # every first-grade kanji within the first 33 lessons
SECOND_GRADE_BY = 600
FREQUENT_COUNT = 500  # the kanji of frequency rank 1 to 500 ...
FREQUENT_BY = 800  # ... all stand within the first 800
UNRANKED = 10**6  # the rank of a kanji outside the frequency ranking

def select_and_order(kanjidic, edict, ids):
    pword_count = defaultdict(int)
    for e in edict:
        if e["common"]:
            for c in set(e["word"]):
                pword_count[c] += 1
    jouyou = [k for k, v in kanjidic.items() if 1 <= v["grade"] <= 8 and is_jis0208(k)]
    kyouiku = [k for k in jouyou if kanjidic[k]["grade"] <= 6]
    others = sorted((k for k in jouyou if kanjidic[k]["grade"] == 8), key=lambda k: -pword_count[k])
    chosen = set(kyouiku) | set(others[: KANJI_COUNT - len(kyouiku)])
    assert len(chosen) == KANJI_COUNT, len(chosen)

    def deps(k):
        seq = ids.get(k, "")
        return {c for c in top_components(seq) if c in chosen and c != k}

    unchosen = sorted(k for k, v in kanjidic.items() if v["freq"] and v["freq"] <= FREQUENT_COUNT and k not in chosen)
    if unchosen:
        raise SystemExit("frequent kanji left out of the table: " + "".join(unchosen))
    grades = {k: kanjidic[k]["grade"] for k in chosen}
    freq = {k: kanjidic[k]["freq"] for k in chosen if kanjidic[k]["freq"]}
    order = teaching_order(chosen, deps, grades, freq, pword_count, SEED)
    check_order_goals(order, grades, freq)
    return order, pword_count

def frequent_kanji(kanji, freq):
    """The kanji of frequency rank 1 to FREQUENT_COUNT (KANJIDIC's ranking of
    the most used kanji in newspaper text)."""
    return {k for k in kanji if freq.get(k, UNRANKED) <= FREQUENT_COUNT}

def teaching_order(chosen, deps, grades, freq, pword_count, seed):
    """The seed, then the kanji by need: first grade, second grade, the other
    frequent kanji, then the rest by grade; each by its frequency rank, and
    kanji outside the ranking by the number of common words that use them. A
    kanji's parts from the set are placed just before the first kanji that
    needs them, so a rare part never holds a common kanji back."""
    frequent = frequent_kanji(chosen, freq)

    def tier(k):
        g = grades[k]
        if g in (1, 2):
            return g - 1
        return 2 if k in frequent else 3

    def rank(k):
        g = grades[k]
        return (tier(k), g if g <= 6 else 7, freq.get(k, UNRANKED), -pword_count.get(k, 0), k)

    order = list(seed)
    placed = set(order)

    def place(k, open_parts):
        if k in placed or k in open_parts:
            return  # placed already, or a cycle: the part follows later
        open_parts.add(k)
        for part in sorted(deps(k) - placed, key=rank):
            place(part, open_parts)
        open_parts.discard(k)
        order.append(k)
        placed.add(k)

    for k in sorted(chosen - placed, key=rank):
        place(k, set())
    assert len(order) == len(chosen), (len(order), len(chosen))
    return order

def order_goals(order, grades, freq):
    """The kanji that stand later than the goals allow, as (kanji, position, goal)."""
    position = {k: i for i, k in enumerate(order)}
    frequent = frequent_kanji(order, freq)
    late = []
    for k, i in position.items():
        goal = min([FIRST_GRADE_BY] * (grades[k] == 1) + [SECOND_GRADE_BY] * (grades[k] == 2)
                   + [FREQUENT_BY] * (k in frequent) + [len(order)])
        if i >= goal:
            late.append((k, i, goal))
    return sorted(late, key=lambda x: x[1])

def check_order_goals(order, grades, freq):
    if order[: len(SEED)] != SEED:
        raise SystemExit("the first lesson must be " + "".join(SEED))
    late = order_goals(order, grades, freq)
    if late:
        raise SystemExit("kanji placed too late:\n" + "\n".join(f"{k} at {i}, goal {g}" for k, i, g in late))

def lesson_sizes(total, lessons):
    base, extra = divmod(total, lessons)
    return [base + (1 if i < extra else 0) for i in range(lessons)]

def make_lessons(order):
    sizes = [6] + lesson_sizes(FIRST_KANJI - 6, FIRST_LESSONS - 1) + \
        lesson_sizes(KANJI_COUNT - FIRST_KANJI, LESSON_COUNT - FIRST_LESSONS)
    lessons, pos = [], 0
    for s in sizes:
        lessons.append(order[pos:pos + s])
        pos += s
    assert pos == KANJI_COUNT
    return lessons

def reading_ok(kata):
    return kata and all(c in KANA_OK for c in kata) and "ー" not in kata and not kata.startswith(("ッ", "ン"))

def main_readings(order, kanjidic, edict):
    """The ON reading used most in common compounds; the first ON reading when
    there is no evidence; the kun stem when there is no ON reading."""
    in_set = set(order)
    counts = defaultdict(lambda: defaultdict(int))
    for e in edict:
        w = e["word"]
        if not e["common"] or len(w) != 2 or not all(c in in_set for c in w):
            continue
        reading = hira_to_kata(e["reading"])
        for idx, c in enumerate(w):
            for on in kanjidic[c]["on"]:
                on = on.replace("-", "")
                forms = {on}
                if on[-1] in "ツチクキ":
                    forms.add(on[:-1] + "ッ")
                if idx == 0 and reading.startswith(tuple(forms)):
                    counts[c][on] += 1
                if idx == 1 and reading.endswith(on):
                    counts[c][on] += 1
    result = {}
    for k in order:
        ons = [o.replace("-", "") for o in kanjidic[k]["on"] if reading_ok(o.replace("-", ""))]
        if ons:
            best = max(ons, key=lambda o: (counts[k][o], -ons.index(o)))
            result[k] = best
        else:
            kun = [hira_to_kata(x.split(".")[0].replace("-", "")) for x in kanjidic[k]["kun"]]
            kun = [x for x in kun if reading_ok(x)]
            result[k] = kun[0]
    return result

def other_readings(k, kanjidic, main):
    out = [o.replace("-", "") for o in kanjidic[k]["on"] if o.replace("-", "") != main]
    for kun in kanjidic[k]["kun"]:
        clean = kun.replace("-", "")
        stem = clean.split(".")[0]
        out.append(hira_to_kata(stem))
        if "." in clean:
            out.append(hira_to_kata(clean.replace(".", "")))
    return [r for r in out if reading_ok(r)]

BAD_MEANING = re.compile(r"counter for|radical|kokuji|\(no\.|variant|used in|phonetic|abbr|kanji", re.I)

def keyword_pick_order(order, kanjidic, pword_count):
    """Kanji that share a meaning: the one of the lower grade, then the one in
    more common words, takes it, wherever the two stand in the teaching order."""
    def key(k):
        g = kanjidic[k]["grade"]
        return (g if g <= 6 else 7, -pword_count.get(k, 0), k)
    return sorted(order, key=key)

def kanji_keywords(order, kanjidic, overrides, pword_count):
    """A distinct keyword per kanji: the override, else its first meaning that
    is everyday English and not taken. A rare first meaning ("godown") gives
    way to a later everyday one ("storehouse")."""
    used = set(overrides.values())
    result = {}
    missing = []
    for k in keyword_pick_order(order, kanjidic, pword_count):
        meanings = kanjidic[k]["meanings"]
        if k in overrides:
            kw = overrides[k]
            if not common.english.knows(kw):
                missing.append(f"{k}\tthe override {kw} is not everyday English")
                continue
        else:
            kw = next((c for c in (keyword_of(m) for m in meanings if not BAD_MEANING.search(m))
                       if c and c not in used and common.english.knows(c)), None)
            if kw is None:
                # The first meaning that makes a keyword at all, counters and radicals included.
                first = next((c for c in map(keyword_of, meanings) if c), None)
                if first and first not in used and common.english.knows(first):
                    kw = first
        if kw is None:
            missing.append(f"{k}\t{meanings}")
            continue
        used.add(kw)
        result[k] = kw
    if missing:
        raise SystemExit("no distinct everyday keyword for:\n" + "\n".join(missing))
    return result

def digit_forms(word):
    numbers = {"ten-thousand": ["10,000", "10000"], "thousand": ["1,000", "1000"], "hundred": ["100"],
               "hundred-million": ["100,000,000", "100000000"]}
    return numbers.get(word, [])

STROKES = set("㇒乀乛𠃌㇀𠃍㇇丆𠂆丶丿乙乚亅")

def component_name(c, keywords, kanjidic, ids, depth):
    """How a mnemonic names a component: its keyword, a primitive name, the
    names of its own parts, or "stroke"."""
    name = keywords.get(c) or PRIMITIVE_NAMES.get(c)
    if name is None and c in kanjidic:
        ms = [keyword_of(m) for m in kanjidic[c]["meanings"] if not BAD_MEANING.search(m)]
        ms = [m for m in ms if m]
        name = ms[0] if ms else None
    if name is None:
        inner = [x for x in top_components(ids.get(c, "")) if x != c]
        if len(inner) >= 2 and depth < 2:
            return " + ".join(component_name(x, keywords, kanjidic, ids, depth + 1) for x in inner)
        name = "stroke" if c in STROKES or 0x31C0 <= ord(c) <= 0x31EF else "a mark"
    name = name.replace("-", " ")
    return f"{name} {c}" if is_jis0208(c) else name

STROKE_NAMES = {"stroke", "slash", "dot", "hook", "stick", "line", "fishhook", "a"}

def kanji_records(order, kanjidic, edict, ids, keyword_overrides, mnemonic_overrides, pword_count):
    main = main_readings(order, kanjidic, edict)
    keywords = kanji_keywords(order, kanjidic, keyword_overrides, pword_count)
    digits = {"一": "1", "二": "2", "三": "3", "四": "4", "五": "5", "六": "6", "七": "7", "八": "8",
              "九": "9", "十": "10"}
    records = []
    for k in order:
        kw = keywords[k]
        synonyms, others = [], []
        for m in kanjidic[k]["meanings"]:
            cand = keyword_of(m)
            if not cand or cand == kw:
                continue
            if BAD_MEANING.search(m) or "(" in m:
                if cand not in others:
                    others.append(cand)
            elif cand not in synonyms:
                synonyms.append(cand)
        synonyms += digit_forms(kw)
        if k in digits:
            synonyms.append(digits[k])
        parts = [component_name(c, keywords, kanjidic, ids, 0) for c in top_components(ids.get(k, "")) if c != k]
        # 月 on the left is the flesh radical (肝, 腸), not the moon.
        if ids.get(k, "").startswith("⿰月") and parts:
            parts[0] = "flesh 月"
        # 阝 on the left is the hill radical (陸, 階); on the right it is the village.
        if ids.get(k, "").startswith("⿰阝") and parts:
            parts[0] = "hill"
        strokes_only = all(p.split(" ")[0] in STROKE_NAMES for p in parts)
        if k in mnemonic_overrides:
            mnemonic = mnemonic_overrides[k]
        elif len(parts) >= 2 and not strokes_only:
            mnemonic = f"{kw.replace('-', ' ')}: " + " + ".join(parts)
        else:
            mnemonic = f"{kw.replace('-', ' ')}: a picture drawn in a few strokes"
        # Counter meanings make the usage notes, e.g. "Counter for flat thin objects or sheets."
        counters = [m for m in kanjidic[k]["meanings"] if m.startswith("counter for ") and english_ok(m)]
        notes = [counters[0][0].upper() + counters[0][1:].rstrip(".") + "."] if counters else []
        records.append({
            "kanji": k, "main": main[k], "others": other_readings(k, kanjidic, main[k]),
            "keyword": kw, "synonyms": synonyms, "meanings": others, "mnemonic": [mnemonic],
            "notes": notes, "further": [],
        })
    return records

# ---------------------------------------------------------------------------
# Words

def kanji_index(word, position):
    idx = [position[c] for c in word if c in position]
    return max(idx) if idx else None

def split_okurigana(word, reading):
    """(kanji part, kana tail) when the word is kanji followed by hiragana and
    its reading ends with that hiragana."""
    m = re.match(r"^([^ぁ-ゖ]+)([ぁ-ゖ]*)$", word)
    if not m:
        return None
    head, tail = m.group(1), m.group(2)
    if tail and not reading.endswith(tail):
        return None
    part = reading[: len(reading) - len(tail)] if tail else reading
    if not part:
        return None
    return head, part

def clean_gloss(g):
    # Innermost brackets first, so that nested ones ("dog (Canis (lupus) familiaris)") go whole.
    while True:
        shorter = re.sub(r"\([^()]*\)", "", g)
        if shorter == g:
            break
        g = shorter
    g = re.sub(r"\s+", " ", g).strip()
    g = re.sub(r"^(to|a|an|the) ", "", g)
    return g.strip()

def top_brackets(text):
    """The texts of the outermost bracket pairs, nested brackets kept inside."""
    out, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c == "(":
            if depth == 0:
                start = i + 1
            depth += 1
        elif c == ")" and depth:
            depth -= 1
            if depth == 0:
                out.append(text[start:i])
    return out

# Bracketed parts that tell nothing as a hint: "(to)", "(of someone)".
HINT_FILLER = {"to", "of", "with", "in", "at", "on", "for", "by", "from", "one", "one's", "ones", "someone",
               "something", "a", "an", "the", "etc", "etc.", "esp.", "usu.", "e.g.", "i.e."}

def hint_parts(entry, gloss):
    """Hint 2: the word class, or a short bracketed part of the shown gloss."""
    pos = entry["pos"]
    paren = top_brackets(re.sub(r"^\s*(\([^)]*\)\s*)+", "", gloss)) if gloss else []
    if any(p.startswith("v") and p not in ("vs",) for p in pos):
        hint2 = "(verb)"
    elif any(p.startswith("adj") and p != "adj-no" for p in pos):
        hint2 = "(adjective)"
    elif any(p.startswith("adv") for p in pos):
        hint2 = "(adverb)"
    elif (paren and len(paren[0]) <= 20 and ascii_only(paren[0]) and not offensive(paren[0])
          and not set(re.findall(r"[a-z.]+", paren[0].lower())) <= HINT_FILLER):
        hint2 = f"({paren[0]})"
    else:
        hint2 = ""
    return hint2

def accepted_keywords(keyword, glosses):
    accepted = [keyword]
    for g in glosses:
        k = keyword_of(clean_gloss(g))
        if k and k not in accepted:
            accepted.append(k)
    return accepted

def word_meaning(entry, override=None):
    """The meaning a learner is shown and answers: (gloss, raw gloss, keyword,
    accepted keywords), from the first shown sense whose glosses make a keyword
    of at most 24 bytes; within that sense an everyday gloss ("ring shape")
    goes before a rare one ("annulation"). An override gives the gloss itself."""
    senses = shown_senses(entry)
    if override:
        kw = keyword_of(override)
        assert kw and common.english.knows(kw), override
        return override, "", kw, accepted_keywords(kw, senses[0]["glosses"] if senses else [])
    for sense in senses[:2]:
        found = []
        for raw in sense["glosses"]:
            g = clean_gloss(raw)
            kw = keyword_of(g) if g and english_ok(g) else None
            if kw:
                found.append((g, raw, kw))
        if found:
            g, raw, kw = next((f for f in found if common.english.knows(f[2])), found[0])
            others = [x for x in sense["glosses"] if english_ok(clean_gloss(x))]
            return g, raw, kw, accepted_keywords(kw, others)
    return None

def kanji_word_reading(e, position):
    """(word, reading, kanji part, its reading) of an EDICT entry when the word
    is kanji of the table (and 々) with hiragana okurigana and both readings can
    be asked; None otherwise."""
    w, r = e["word"], e["reading"]
    if not re.match(r"^[一-龯々][一-龯々ぁ-ゖ]*$", w):
        return None
    if any(c not in position and c != "々" and not is_hiragana(c) for c in w):
        return None
    if not is_jis0208(w) or not all(is_hiragana(c) or c == "ー" for c in r):
        return None
    split = split_okurigana(w, r)
    if not split or not reading_ok(hira_to_kata(split[1])) or not reading_ok(hira_to_kata(r)):
        return None
    return w, r, split[0], split[1]

def affix_only(e):
    """A reading used only as a prefix, suffix or counter (家 け, 人 にん)."""
    return all(sense["affix"] for sense in e["senses"])

# A common reading of a spelling: the reading of its kanji part and of the
# whole word in katakana, and the keywords of what it means as a word.
CommonReading = namedtuple("CommonReading", "part whole meanings")

def common_readings(edict, position):
    """Every reading EDICT marks common for each spelling, those usually
    written in kana included, as CommonReading records. Readings used only as
    a prefix, suffix or counter are left out, and their meanings count only
    where the reading stands as a word."""
    out = defaultdict(list)
    for e in edict:
        if not e["common"] or affix_only(e):
            continue
        got = kanji_word_reading(e, position)
        if not got:
            continue
        part, whole = hira_to_kata(got[3]), hira_to_kata(got[1])
        meanings = {keyword_of(clean_gloss(g)) for sense in shown_senses(e) if not sense["affix"]
                    for g in sense["glosses"]} - {None}
        known = next((r for r in out[got[0]] if (r.part, r.whole) == (part, whole)), None)
        if known:
            known.meanings.update(meanings)
        else:
            out[got[0]].append(CommonReading(part, whole, meanings))
    return out

def phrase_use(edict, words):
    """For each (word, reading) of words: how many EDICT expressions that hold
    the word also hold the reading (a common one counts twice). Tells which of
    a compound's common readings the language uses (悪口を言う: わるくち)."""
    by_first = defaultdict(set)
    for w, _ in words:
        by_first[w[0]].add(w)
    wanted = defaultdict(set)
    for w, r in words:
        wanted[w].add(r)
    use = defaultdict(int)
    for e in edict:
        h = e["word"]
        found = set()
        for i, c in enumerate(h):
            for w in by_first.get(c, ()):
                if w != h and h.startswith(w, i):
                    found.add(w)
        for w in found:
            for r in wanted[w]:
                if r in e["reading"]:
                    use[(w, r)] += 2 if e["common"] else 1
    return use

def word_use(edict, words):
    """How much the language uses each word: the EDICT expressions and
    compounds that hold it (学校 in 小学校, 学校教育, ...), a common one counting
    twice."""
    words = set(words)
    longest = max((len(w) for w in words), default=0)
    use = defaultdict(int)
    for e in edict:
        h = e["word"]
        found = set()
        for i in range(len(h)):
            for n in range(1, min(longest, len(h) - i) + 1):
                part = h[i:i + n]
                if part in words and part != h:
                    found.add(part)
        for w in found:
            use[w] += 2 if e["common"] else 1
    return use

def word_candidates(edict, position, meaning_overrides=None):
    """Common words of kanji from the table (and 々) with hiragana okurigana,
    not usually written in kana, with a meaning a learner may be shown."""
    meaning_overrides = meaning_overrides or {}
    seen = set()
    out = []
    order = 0
    for e in edict:
        if not e["common"]:
            continue
        got = kanji_word_reading(e, position)
        if not got:
            continue
        w, r, head, part = got
        if any(t in ("uk", "suf", "pref") for s in e["senses"][:1] for t in s["tags"]):
            continue
        if (w, r) in seen:
            continue
        seen.add((w, r))
        meaning = word_meaning(e, meaning_overrides.get(w))
        if not meaning:
            continue
        ki = kanji_index(w, position)
        if ki is None:
            continue
        kata_part = hira_to_kata(part)
        kata_whole = hira_to_kata(r)
        if len(kata_whole) > 16:
            continue
        order += 1
        out.append({"entry": e, "word": w, "reading": r, "head": head, "part": part,
                    "kata_part": kata_part, "kata_whole": kata_whole, "index": ki, "rank": order,
                    "meaning": meaning})
    return out

def take_banded(pool, bands, must=None):
    """Picks from pool (already in preference order) the given number of words
    per kanji-index band [low, high); returns them sorted by kanji index. A
    word for which must(w) holds that finds no place stops the generator."""
    chosen = []
    for low, high, need in bands:
        band = [w for w in pool if low <= w["index"] < high]
        if len(band) < need:
            raise SystemExit(f"band {low}..{high}: {len(band)} words, need {need}")
        left = [w["word"] for w in band[need:] if must and must(w)]
        if left:
            raise SystemExit(f"band {low}..{high} ({need} words) has no room for the first words " + " ".join(left))
        chosen += band[:need]
    return sorted(chosen, key=lambda w: (w["index"], w["rank"]))

# ---------------------------------------------------------------------------
# Core words: the words a learner meets first

FIRST, CORE, NOT_CORE = 0, 1, 2

def parse_core_words(data):
    """{word: (level, reading or None)} of the hand-kept core list: FIRST for
    the words of "first", CORE for those of "core". An entry is a word, or a
    word with the reading meant in brackets (今日[きょう])."""
    out = {}
    for level, key in ((FIRST, "first"), (CORE, "core")):
        for line in data.get(key, []):
            for item in line.split():
                m = re.fullmatch(r"([^\[\]]+)(?:\[([ぁ-ゖ]+)\])?", item)
                if not m:
                    raise SystemExit(f"core word {item!r} is neither a word nor a word[reading]")
                if m.group(1) in out:
                    raise SystemExit(f"core word {m.group(1)} is listed twice")
                out[m.group(1)] = (level, m.group(2))
    return out

def core_level(w, core):
    """The core level of a candidate: NOT_CORE for words outside the list and
    for the other readings of a word listed with its reading."""
    got = core.get(w["word"])
    if not got or (got[1] and got[1] != w["reading"]):
        return NOT_CORE
    return got[0]

def preference(core, use):
    """The order in which words take their band: the first words a learner
    meets, then the rest of the core words, then the others; each by how much
    the language uses the word, then shorter words first within EDICT order."""
    def key(w):
        return (core_level(w, core), -use[w["word"]], len(w["word"]), w["rank"])
    return key

def check_core_words(core, cands):
    """Every core word must be a candidate, so that the list holds no word the
    tables cannot take (one written in kana, of a kanji outside the table, not
    marked common)."""
    words = {w["word"] for w in cands}
    pairs = {(w["word"], w["reading"]) for w in cands}
    unknown = [w + (f"[{r}]" if r else "") for w, (_, r) in core.items()
               if (r and (w, r) not in pairs) or (not r and w not in words)]
    if unknown:
        raise SystemExit("core words that are no common word of the table's kanji: " + " ".join(unknown))

# Later senses about sex are left out of the joined meanings.
SEXUAL_GLOSS = re.compile(r"\b(sex|sexual|rape)\b", re.I)

def other_readings_of(w, readings, meaning=None):
    """The word's other common readings, each as the reading of its kanji part
    and, where okurigana follows, of the whole word. Given the keyword of the
    meaning a hint shows, only the readings that EDICT gives that meaning."""
    out = []
    for other in readings.get(w["word"], []):
        if meaning is not None and meaning not in other.meanings:
            continue
        for r in (other.part, other.whole):
            if r not in (w["kata_part"], w["kata_whole"]) and r not in out:
                out.append(r)
    return out

def hinted_record(w, readings):
    """A word shown with its meaning as a hint: it accepts the other common
    readings that mean what the hint says (抱く いだく and だく: hold in one's
    arms)."""
    return word_record(w, True, other_readings_of(w, readings, w["meaning"][2]))

def word_record(w, hinted, other_readings=()):
    gloss, raw, kw, accepted = w["meaning"]
    if hinted:
        hint2 = hint_parts(w["entry"], raw)
        hint = gloss + (" " if hint2 else "")
        meaning, meaning2 = gloss, hint2
    else:
        hint = hint2 = None
        # Each shown sense by its first everyday gloss; the keyword's gloss
        # stands for its own sense when that sense has no everyday gloss.
        senses = [] if raw else [gloss]
        for s in shown_senses(w["entry"])[:3]:
            gl = [clean_gloss(g) for g in s["glosses"]]
            gl = [g for g in gl if g and english_ok(g)]
            if not gl:
                continue
            shown = next((g for g in gl if common.english.knows(g)), gloss if gloss in gl else gl[0])
            if shown not in senses and not (senses and SEXUAL_GLOSS.search(shown)):
                senses.append(shown)
        meaning = "/".join(senses)
        if len(meaning) > 60:
            meaning = gloss
        meaning2 = ""
    return {"word": w["word"], "hira": w["part"], "kata": w["kata_part"], "whole": w["kata_whole"],
            "hint": hint, "hint2": hint2, "meaning": meaning, "meaning2": meaning2,
            "others": list(other_readings), "keyword": kw, "accepted": accepted, "index": w["index"]}

def first_per_word(pool, better=None):
    """One entry per word, at the place of the word's first entry in pool;
    better(w) picks among the word's entries (lowest first)."""
    entries = defaultdict(list)
    for w in pool:
        entries[w["word"]].append(w)
    out, seen = [], set()
    for w in pool:
        if w["word"] not in seen:
            seen.add(w["word"])
            group = entries[w["word"]]
            out.append(min(group, key=better) if better else group[0])
    return out

def word_tables(order, kanjidic, edict, main, meaning_overrides=None, core=None):
    position = {k: i for i, k in enumerate(order)}
    cands = word_candidates(edict, position, meaning_overrides)
    core = core or {}
    check_core_words(core, cands)
    readings = common_readings(edict, position)
    use = word_use(edict, {w["word"] for w in cands})
    pref = preference(core, use)

    def first(w):
        return core_level(w, core) == FIRST

    # Special words: one kanji (+ okurigana) read other than its main reading.
    special = [w for w in cands if len(w["head"]) == 1 and w["kata_part"] != main.get(w["head"])]
    special.sort(key=pref)
    uniq = first_per_word(special)
    hinted_special = take_banded(uniq, [(0, 206, 193), (206, 10**6, 1414 - 193)], first)
    # nhspecrd level starts: 1, 99, 220, 346, 477, 603, 707, 798, 1385.
    unhinted_bands = [(0, 1, 1), (1, 101, 98), (101, 206, 86), (206, 251, 35), (251, 401, 126),
                      (401, 551, 131), (551, 701, 126), (701, 851, 104), (851, 1001, 91),
                      (1001, 10**6, 587)]
    unhinted_special = take_banded(uniq, unhinted_bands, first)
    special_rows = [hinted_record(w, readings) for w in hinted_special]
    # Shown without a hint, the word accepts every common reading.
    unhinted_rows = [word_record(w, False, other_readings_of(w, readings)) for w in unhinted_special]

    # Regular words: compounds of two or more kanji, read as the core list
    # names, else the way the language uses most where a compound has several
    # common readings.
    regular = [w for w in cands if w["word"] == w["head"] and len(w["word"]) >= 2 and "々" not in w["word"][0]]
    regular.sort(key=pref)
    reading_use = phrase_use(edict, [(w["word"], w["reading"]) for w in regular if len(readings[w["word"]]) > 1])
    runiq = first_per_word(regular, lambda w: (core_level(w, core), -reading_use[(w["word"], w["reading"])], w["rank"]))
    regular_rows = [hinted_record(w, readings)
                    for w in take_banded(runiq, [(0, 206, 38), (206, 10**6, 1363)], first)]
    # Shown without a hint, a compound accepts every common reading too
    # (今日: キョウ and コンニチ).
    unhinted_regular_rows = [word_record(w, False, other_readings_of(w, readings)) for w in
                             take_banded(runiq, [(0, 206, 38), (206, 10**6, 1361)], first)]

    # Word readings: every common kanji word, each accepting the word's other
    # common readings.
    reading_pool = sorted(cands, key=pref)
    picked = take_banded(reading_pool, [(0, 206, 540), (206, 10**6, 6071 - 540)], first)
    reading_rows = []
    for w in picked:
        reading_rows.append({"word": w["word"], "kata": w["kata_part"], "whole": w["kata_whole"],
                             "others": other_readings_of(w, readings), "index": w["index"]})
    # Example words for the kanji details: the words of the decks first, then
    # any common word, the most used first.
    examples = [word_record(w, True) for w in first_per_word(reading_pool)]
    return special_rows, unhinted_rows, regular_rows, unhinted_regular_rows, reading_rows, examples


def add_example_lines(records, words):
    """A further line per kanji: the first word of the word tables that uses it
    and needs no kanji taught later, e.g. "e.g. 一日 (いちにち): one day"."""
    position = {r["kanji"]: i for i, r in enumerate(records)}
    for r in records:
        k = r["kanji"]
        for w in words:
            if (k in w["word"] and w["index"] <= position[k] and w["word"] != k and len(w["meaning"]) <= 24
                    and "..." not in w["meaning"]):
                r["further"] = [f"e.g. {w['word']} ({kata_to_hira(w['whole'])}): {w['meaning']}"]
                break
