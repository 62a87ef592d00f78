"""Starter vocabulary, hiragana words, primers and loanwords from EDICT."""
import re
from collections import defaultdict

from common import KANA_OK, hira_to_kata, keyword_of, english_ok, is_jis0208

LESSON_SIZES = [24, 20, 23, 20, 27, 22, 17, 20, 35, 23, 32, 35, 21, 25, 26, 27, 20, 21, 19, 19, 22, 30, 21,
                23, 22, 26, 25, 20, 23, 28, 24, 27, 21, 22, 25, 25, 19, 20, 20, 29, 20, 23, 32, 19, 23]
WORD_COUNT = 1065
CATEGORY_COUNT = 78

def typeable(hira):
    return hira and all(c in KANA_OK for c in hira_to_kata(hira)) and not hira.startswith(("っ", "ん", "ー"))

def sense_keywords(sense):
    out = []
    for g in sense["glosses"]:
        k = keyword_of(g)
        if k and k not in out:
            out.append(k)
    return out

class Lookup:
    def __init__(self, edict):
        self.by_gloss = defaultdict(list)
        self.by_reading = defaultdict(list)
        for n, e in enumerate(edict):
            if not e["common"] or not all("ぁ" <= c <= "ゖ" or c == "ー" for c in e["reading"]):
                continue
            if not typeable(e["reading"]) or not is_jis0208(e["word"]):
                continue
            self.by_reading[e["reading"]].append(e)
            for si, sense in enumerate(e["senses"][:2]):
                for gi, k in enumerate(sense_keywords(sense)):
                    self.by_gloss[k].append((si, gi, len(e["reading"]), n, e))

    def find(self, english, pos_test):
        best = None
        for si, gi, length, n, e in self.by_gloss.get(english, []):
            if not pos_test(e["pos"]):
                continue
            key = (si, gi, length, n)
            if best is None or key < best[0]:
                best = (key, e)
        return best[1] if best else None

    def with_meaning(self, reading, english):
        """The entry of this reading that has the given meaning: in its first
        sense, in any sense, or as part of a first-sense gloss."""
        entries = self.by_reading.get(reading, [])
        parts = set(english.split("-"))
        tests = [lambda e: english in sense_keywords(e["senses"][0]),
                 lambda e: any(english in sense_keywords(s) for s in e["senses"]),
                 lambda e: any(parts & set(k.split("-")) for k in sense_keywords(e["senses"][0]))]
        for test in tests:
            for e in entries:
                if test(e):
                    return e
        return None

    def homophones(self, reading, english):
        out = []
        for e in self.by_reading.get(reading, []):
            ks = sense_keywords(e["senses"][0])
            if ks and ks[0] != english and ks[0] not in out:
                out.append(ks[0])
        return out[:3]

def is_noun(pos):
    return any(p == "n" or p.startswith("n-") for p in pos)

def is_adjective(pos):
    return any(p in ("adj-i", "adj-na") for p in pos)

def is_adverb(pos):
    return any(p.startswith("adv") for p in pos)

def is_adj_i(pos):
    return "adj-i" in pos

def verb_kind(pos):
    for p in pos:
        if p == "v1":
            return "v1"
        if p == "v5k-s":
            return "v5k-s"
        if p.startswith("v5") and p not in ("v5aru", "v5r-i", "v5u-s", "v5uru"):
            return "v5"
    return None

def starter_words(edict, topics, conjugate):
    lookup = Lookup(edict)
    categories = []  # (word class, topic, [records])
    used = set()
    for word_class, topic, seeds in topics:
        words = []
        for seed in seeds:
            record = None
            if word_class == "Grammar Word":
                hira, english = seed.split(":")
                record = (hira, english, [], [], 0)
            elif "=" in seed:
                english, hira = seed.split("=")
                # Synonyms only from an entry that has this meaning: another word with the same kana
                # (or a noun that happens to spell an imperative) would give unrelated ones.
                e = lookup.with_meaning(hira, english)
                synonyms = [k for k in sense_keywords(e["senses"][0]) if k != english][:3] if e else []
                record = (hira, english, synonyms, [], 1 if word_class in ("Simple Command", "Command Modifier") else 0)
            elif word_class == "Command Modifier":
                english, adjective = seed.split(":")
                e = lookup.find(adjective, is_adj_i)
                if e and e["reading"].endswith("い"):
                    record = (e["reading"][:-1] + "く", english, [], [adjective], 1)
            else:
                english = keyword_of(seed)
                if word_class == "Simple Command":
                    e = lookup.find(english, lambda pos: verb_kind(pos) is not None)
                    if e:
                        hira = conjugate(e["reading"], verb_kind(e["pos"]), "imperative")
                        record = (hira, english, [k for k in sense_keywords(e["senses"][0]) if k != english][:3],
                                  [], 1)
                else:
                    test = {"Simple Things": is_noun, "Thing Describer": is_adjective,
                            "Describer Modifier": is_adverb}[word_class]
                    e = lookup.find(english, test)
                    if e:
                        synonyms = [k for k in sense_keywords(e["senses"][0]) if k != english][:3]
                        near = [k for k in (sense_keywords(e["senses"][1]) if len(e["senses"]) > 1 else [])
                                if k != english and k not in synonyms][:3]
                        record = (e["reading"], english, synonyms, near, 0)
            if record is None or not typeable(record[0]) or (record[0], record[1]) in used:
                continue
            if len(record[1]) > 24 or " " in record[1]:
                continue
            used.add((record[0], record[1]))
            hira, english, synonyms, near, flag = record
            homophones = [h for h in lookup.homophones(hira, english) if h not in synonyms and h not in near]
            words.append((hira, english, synonyms, near, homophones, flag))
        categories.append((word_class, topic, words))
    return categories

FILL_CLASSES = [("Simple Things", "everyday things", is_noun, 0.62), ("Thing Describer", "everyday describers",
                 is_adj_i, 0.12), ("Simple Command", "everyday actions", None, 0.16),
                ("Describer Modifier", "everyday modifiers", is_adverb, 0.10)]

UNSUITED = {"cannabis", "cancer", "widow", "idiot", "buttocks", "baldness", "pickpocket", "depression",
            "starvation", "orphan", "injury", "gravesite", "futures", "caricature", "misprint", "layman",
            "proceedings", "obligation", "nonexistent", "lowborn", "inexcusable", "hateful", "precipitous",
            "kill", "die", "punishment", "stain", "consequence", "perception", "favour", "sedge", "kudzu"}

def fill_words(edict, categories, conjugate, need):
    """Common words of at most four kana with a one-word meaning, shortest
    first, for the everyday categories that complete the vocabulary."""
    lookup = Lookup(edict)
    need = max(0, need)  # the hand-chosen words may already fill the vocabulary
    used = {(w[0], w[1]) for _, _, ws in categories for w in ws}
    used_english = {w[1] for _, _, ws in categories for w in ws}
    used_kana = {w[0] for _, _, ws in categories for w in ws}
    out = []
    for word_class, topic, test, share in FILL_CLASSES:
        want = round(need * share) if word_class != "Describer Modifier" else need - sum(len(w) for _, _, w in out)
        pool = []
        for readings in lookup.by_reading.values():
            for e in readings:
                ks = sense_keywords(e["senses"][0])
                if not ks or "-" in ks[0] or len(ks[0]) > 12 or ks[0] in used_english or ks[0] in UNSUITED:
                    continue
                # Proper names (places, people) are no starter words.
                first_gloss = re.sub(r"^\s*(\([^)]*\)\s*)+", "", e["senses"][0]["glosses"][0])
                if first_gloss[:1].isupper():
                    continue
                if e["word"] != e["reading"] and not re.match(r"^[一-龯]+[ぁ-ゖ]*$", e["word"]):
                    continue
                if word_class == "Simple Command":
                    kind = verb_kind(e["pos"])
                    if not kind:
                        continue
                    hira = conjugate(e["reading"], kind, "imperative")
                else:
                    if not test(e["pos"]) or (word_class == "Simple Things" and any(
                            p.startswith(("adj", "adv", "v")) for p in e["pos"])):
                        continue
                    hira = e["reading"]
                if not 2 <= len(hira) <= 4 or not typeable(hira) or hira in used_kana:
                    continue
                pool.append((len(hira), hira, ks[0], ks[1:4], e))
        pool.sort(key=lambda p: (p[0], p[1]))
        words = []
        for length, hira, english, synonyms, e in pool:
            if len(words) == want:
                break
            if english in used_english or hira in used_kana:
                continue
            used_english.add(english)
            used_kana.add(hira)
            homophones = [h for h in lookup.homophones(hira, english) if h not in synonyms]
            words.append((hira, english, synonyms, [], homophones, 1 if word_class == "Simple Command" else 0))
        out.append((word_class, topic, words))
    return out

def fit_categories(categories):
    """Trims or splits the topic lists so that there are exactly WORD_COUNT
    words in CATEGORY_COUNT consecutive category records."""
    total = sum(len(w) for _, _, w in categories)
    if total < WORD_COUNT:
        raise SystemExit(f"starter vocabulary: {total} words, need {WORD_COUNT}")
    excess = total - WORD_COUNT
    # Trim the longest lists first, from their ends.
    lists = [list(w) for _, _, w in categories]
    while excess:
        longest = max(range(len(lists)), key=lambda i: len(lists[i]))
        lists[longest].pop()
        excess -= 1
    records = [(c[0], c[1], w) for c, w in zip(categories, lists) if w]
    # Split the longest records in two until the count is reached.
    while len(records) < CATEGORY_COUNT:
        i = max(range(len(records)), key=lambda j: len(records[j][2]))
        wc, topic, words = records[i]
        half = len(words) // 2
        records[i:i + 1] = [(wc, topic, words[:half]), (wc, topic, words[half:])]
    if len(records) > CATEGORY_COUNT:
        raise SystemExit(f"starter vocabulary: {len(records)} categories")
    rows = []
    for category, (wc, topic, words) in enumerate(records):
        for w in words:
            rows.append((category, wc, topic) + w)
    return rows

def lessons():
    out, first = [], 0
    for size in LESSON_SIZES:
        out.append((first, size))
        first += size
    assert first == WORD_COUNT
    return out

PRIMER_SEEDS = ["sword", "shield", "armor", "helmet", "bow", "arrow", "spear", "axe", "ring", "key",
                "door", "treasure", "gold", "silver", "money", "shop", "inn", "castle", "king",
                "queen", "prince", "princess", "knight", "hero", "enemy", "monster", "dragon", "demon", "ghost",
                "magic", "spell", "curse", "seal", "medicine", "poison", "potion", "map", "boat", "ship", "island",
                "cave", "forest", "mountain", "river", "sea", "bridge", "tower", "temple", "shrine", "village",
                "town", "road", "fire", "water", "wind", "earth", "thunder", "ice", "light", "darkness", "star",
                "moon", "sun", "sky", "night", "morning", "friend", "master", "teacher", "thief", "soldier",
                "guard", "battle", "war", "victory", "defeat", "death", "life", "power", "strength", "courage",
                "wisdom", "heart", "soul", "dream", "promise", "secret", "legend", "story", "book", "letter",
                "stone", "jewel", "crown", "egg", "nest", "bird", "wolf", "bear", "snake", "fish", "horse",
                "skillful", "food", "rice", "meat", "tea", "sake", "journey", "traveler", "bag", "rope",
                "mirror", "bell", "flag", "gate", "wall", "well", "lamp", "candle", "giant", "spirit", "god",
                "fairy", "boots", "cloak", "wing", "fang", "claw", "horn"]

# Readings picked by hand where the dictionary's first match is a rare word.
PRIMER_READINGS = {"king": "おう", "dragon": "りゅう", "magic": "まほう", "spell": "じゅもん", "boat": "こぶね",
                   "cave": "どうくつ", "shrine": "じんじゃ", "fire": "ひ", "thunder": "かみなり", "night": "よる",
                   "morning": "あさ", "friend": "ともだち", "master": "しゅじん", "teacher": "せんせい",
                   "soldier": "へいし", "death": "し", "power": "ちから", "heart": "こころ", "soul": "たましい",
                   "promise": "やくそく", "secret": "ひみつ", "story": "ものがたり", "letter": "てがみ",
                   "stone": "いし", "jewel": "ほうせき", "crown": "かんむり", "food": "たべもの", "meat": "にく",
                   "sake": "さけ", "journey": "たび", "giant": "きょじん", "boots": "ながぐつ", "seal": "ふういん"}

def primer_words(edict):
    lookup = Lookup(edict)
    out = []
    seen = set()
    for english in PRIMER_SEEDS:
        test = is_adjective if english == "skillful" else is_noun
        e = lookup.find(english, test)
        if english in PRIMER_READINGS:
            reading = PRIMER_READINGS[english]
            e = next((x for x in lookup.by_reading.get(reading, []) if english in sense_keywords(x["senses"][0])),
                     None) or {"reading": reading, "senses": [{"glosses": [], "tags": []}]}
        if not e or e["reading"] in seen or not 2 <= len(e["reading"]) <= 6:
            continue
        seen.add(e["reading"])
        synonyms = [k for k in sense_keywords(e["senses"][0]) if k != english][:3]
        others = []
        if english == "skillful":
            others = ["well-done", "delicious", "tasty"]
        out.append((e["reading"], english, synonyms, others))
        if len(out) == 103:
            return out
    raise SystemExit(f"hiragana primer: {len(out)} words")

def romaji_of(kana, rows):
    out, i = "", 0
    while i < len(kana):
        best = None
        for r, k in rows:
            if kana.startswith(k, i) and (best is None or len(k) > len(best[1])):
                best = (r, k)
        if not best:
            return None
        out += best[0]
        i += len(best[1])
    return out

UNSUITED_LOANWORDS = {"sarin", "heroin", "jihad", "gestapo", "terrorist", "mafia", "hernia", "trinitrotoluen",
                      "asbestos", "steroid", "strontium", "barium", "radon", "butane", "estrogen", "adrenalin",
                      "insulin", "gaussian", "ester", "denier", "sera", "daka", "gyaru", "jazzmen", "chechin",
                      "ghetto", "bikini", "doping", "serif", "amedas", "spirulina", "tempera", "choking",
                      "epee", "jib", "span", "demerit", "sanitary", "gene", "sand", "marijuana", "morphine",
                      "pessary", "harem", "neo-nazi", "propaganda", "nicotine", "morgue", "polio", "terror",
                      "gang", "betta", "hangar", "yukar", "phon", "brassie"}

def loanwords(edict, rows):
    from difflib import SequenceMatcher
    pool = []
    seen = set()
    for e in edict:
        w = e["word"]
        if not e["common"] or w != e["reading"] or not re.fullmatch(r"[ァ-ヴー]+", w) or w in seen:
            continue
        if not all(c in KANA_OK for c in w) or len(w) > 16 or w.startswith(("ー", "ッ", "ン")):
            continue
        ks = sense_keywords(e["senses"][0])
        if not ks or not is_noun(e["pos"]) or "pref" in e["pos"] or "-" in ks[0] and len(ks[0]) > 16:
            continue
        first_gloss = re.sub(r"^\s*(\([^)]*\)\s*)+", "", e["senses"][0]["glosses"][0])
        if first_gloss[:1].isupper() or ks[0] in UNSUITED_LOANWORDS or len(ks[0]) < 3:
            continue
        romaji = romaji_of(w, rows)
        if not romaji:
            continue
        english = ks[0]
        plain = english.replace("-", "")
        score = SequenceMatcher(None, romaji.replace("-", "").replace("nn", "n"), plain).ratio()
        seen.add(w)
        pool.append((score, len(w), w, english))
    pool.sort(key=lambda p: (-p[0], p[1], p[2]))
    chosen = []
    used_english = set()
    for score, length, w, english in pool:
        if english in used_english:
            continue
        used_english.add(english)
        chosen.append((w, english, score))
        if len(chosen) == 355:
            break
    # The katakana primer: the shortest and closest of them.
    primer = sorted(chosen, key=lambda c: (len(c[0]) > 5, -c[2], len(c[0])))[:129]
    chosen.sort(key=lambda c: c[0])
    primer.sort(key=lambda c: (len(c[0]), c[0]))
    return [(w, english) for w, english, _ in chosen], [(w, english) for w, english, _ in primer]
