"""Verb conjugation and the grammar and verb-form tables built from it."""
from common import hira_to_kata

ROWS = {"u": "あいうえお", "k": "かきくけこ", "g": "がぎぐげご", "s": "さしすせそ", "t": "たちつてと",
        "n": "なにぬねの", "b": "ばびぶべぼ", "m": "まみむめも", "r": "らりるれろ"}
ENDING_ROW = {"う": "u", "く": "k", "ぐ": "g", "す": "s", "つ": "t", "ぬ": "n", "ぶ": "b", "む": "m", "る": "r"}

def shift(verb, vowel):
    """Godan verb with its last kana moved to another vowel row (a i u e o)."""
    row = ROWS[ENDING_ROW[verb[-1]]]
    kana = row["aiueo".index(vowel)]
    if vowel == "a" and verb[-1] == "う":
        kana = "わ"
    return verb[:-1] + kana

def stem(verb, kind):
    if kind == "v1":
        return verb[:-1]
    if kind == "vs":
        return verb[:-2] + "し"
    if kind == "vk":
        return verb[:-2] + "き"
    return shift(verb, "i")

def te(verb, kind):
    if kind == "v1":
        return verb[:-1] + "て"
    if kind == "vs":
        return verb[:-2] + "して"
    if kind == "vk":
        return verb[:-2] + "きて"
    if kind == "v5k-s":
        return verb[:-1] + "って"
    last = verb[-1]
    if last in "うつる":
        return verb[:-1] + "って"
    if last == "く":
        return verb[:-1] + "いて"
    if last == "ぐ":
        return verb[:-1] + "いで"
    if last == "す":
        return verb[:-1] + "して"
    return verb[:-1] + "んで"

def past(verb, kind):
    t = te(verb, kind)
    return t[:-1] + ("た" if t[-1] == "て" else "だ")

def negative_stem(verb, kind):
    if kind == "v1":
        return verb[:-1]
    if kind == "vs":
        return verb[:-2] + "し"
    if kind == "vk":
        return verb[:-2] + "こ"
    return shift(verb, "a")

def negative(verb, kind):
    if verb == "ある":
        return "ない"
    return negative_stem(verb, kind) + "ない"

def imperative(verb, kind):
    if kind == "v1":
        return verb[:-1] + "ろ"
    if kind == "vs":
        return verb[:-2] + "しろ"
    if kind == "vk":
        return verb[:-2] + "こい"
    return shift(verb, "e")

def volitional(verb, kind):
    if kind == "v1":
        return verb[:-1] + "よう"
    if kind == "vs":
        return verb[:-2] + "しよう"
    if kind == "vk":
        return verb[:-2] + "こよう"
    return shift(verb, "o") + "う"

def potential_past(verb, kind):
    if kind == "v1":
        return verb[:-1] + "られた"
    if kind == "vs":
        return verb[:-2] + "できた"
    if kind == "vk":
        return verb[:-2] + "こられた"
    return shift(verb, "e") + "た"

FORMS = {
    "plain": lambda v, k: v,
    "stem": stem,
    "te": te,
    "past": past,
    "polite": lambda v, k: stem(v, k) + "ます",
    "polite_past": lambda v, k: stem(v, k) + "ました",
    "polite_negative": lambda v, k: stem(v, k) + "ません",
    "polite_past_negative": lambda v, k: stem(v, k) + "ませんでした",
    "negative": negative,
    "negative_past": lambda v, k: negative(v, k)[:-1] + "かった",
    "negative_te": lambda v, k: negative(v, k)[:-1] + "くて",
    "imperative": imperative,
    "polite_imperative": lambda v, k: stem(v, k) + "なさい",
    "volitional": volitional,
    "polite_volitional": lambda v, k: stem(v, k) + "ましょう",
    "potential_past": potential_past,
    "progressive": lambda v, k: te(v, k) + "いる",
    "polite_progressive": lambda v, k: te(v, k) + "います",
    "want": lambda v, k: stem(v, k) + "たい",
    "please": lambda v, k: te(v, k) + "ください",
    "please_not": lambda v, k: negative(v, k) + "でください",
    "prohibit": lambda v, k: v + "な",
    "may": lambda v, k: te(v, k) + "もいい",
}

def conjugate(verb, kind, form):
    if verb.endswith("する") and form == "imperative" and kind == "vs":
        return verb[:-2] + "しろ"
    # Classes that differ from their plain class in a few forms only.
    if kind == "v1-s":
        return verb[:-1] if form == "imperative" else conjugate(verb, "v1", form)
    if kind == "v5aru":
        if form in ("stem", "imperative"):
            return verb[:-1] + "い"
        if form.startswith("polite"):
            return verb[:-1] + "い" + FORMS[form](verb, "v5")[len(verb):]
        return FORMS[form](verb, "v5")
    if kind == "v5u-s" and form in ("te", "past"):
        return verb + ("て" if form == "te" else "た")
    return FORMS[form](verb, kind)

# EDICT's verb classes as the conjugation knows them.
EDICT_VERB_CLASSES = {"v1": "v1", "v1-s": "v1-s", "v5k-s": "v5k-s", "v5r-i": "v5", "v5aru": "v5aru",
                      "v5u-s": "v5u-s", "vk": "vk", "vs-i": "vs", "vs-s": "vs"}
for _ending in "ukgstnbmr":
    EDICT_VERB_CLASSES["v5" + _ending] = "v5"

def common_verbs(edict):
    """(reading, class) of every verb EDICT marks common."""
    out = set()
    for e in edict:
        reading = e["reading"]
        if not e["common"] or not all("ぁ" <= c <= "ゖ" for c in reading):
            continue
        for sense in e["senses"]:
            for tag in (t for tags in sense["tags"] for t in tags.split(",")):
                kind = EDICT_VERB_CLASSES.get(tag)
                if kind == "vs" and not reading.endswith("する"):
                    continue
                if kind and (kind != "v5" or reading[-1] in ENDING_ROW):
                    out.add((reading, kind))
    return out

def same_sound_verbs(verb, kind, verbs, pairs):
    """The other common verbs that share a prompt's form with this verb but
    answer it with another form: (other verb, the shared form)."""
    out = []
    for other, other_kind in sorted(verbs):
        if (other, other_kind) == (verb, kind):
            continue
        for _, _, ref_form, target_form in pairs:
            ref = conjugate(verb, kind, ref_form)
            if (conjugate(other, other_kind, ref_form) == ref
                    and conjugate(other, other_kind, target_form) != conjugate(verb, kind, target_form)):
                out.append((other, ref))
                break
    return out

# Verbs: hiragana, class, particle of the object, English (base, past, -ing).
VERBS = [
    ("なげる", "v1", "を", ("throw", "threw", "throwing")),
    ("たべる", "v1", "を", ("eat", "ate", "eating")),
    ("みる", "v1", "を", ("look at", "looked at", "looking at")),
    ("あける", "v1", "を", ("open", "opened", "opening")),
    ("しめる", "v1", "を", ("close", "closed", "closing")),
    ("おしえる", "v1", "を", ("teach", "taught", "teaching")),
    ("かう", "v5", "を", ("buy", "bought", "buying")),
    ("つかう", "v5", "を", ("use", "used", "using")),
    ("あう", "v5", "に", ("meet", "met", "meeting")),
    ("かく", "v5", "を", ("write", "wrote", "writing")),
    ("きく", "v5", "を", ("listen to", "listened to", "listening to")),
    ("いく", "v5k-s", "に", ("go to", "went to", "going to")),
    ("およぐ", "v5", "を", ("swim across", "swam across", "swimming across")),
    ("はなす", "v5", "を", ("tell", "told", "telling")),
    ("だす", "v5", "を", ("take out", "took out", "taking out")),
    ("まつ", "v5", "を", ("wait for", "waited for", "waiting for")),
    ("もつ", "v5", "を", ("hold", "held", "holding")),
    ("うつ", "v5", "を", ("shoot", "shot", "shooting")),
    ("おどる", "v5", "を", ("dance", "danced", "dancing")),
    ("あそぶ", "v5", "と", ("play with", "played with", "playing with")),
    ("のむ", "v5", "を", ("drink", "drank", "drinking")),
    ("よむ", "v5", "を", ("read", "finished reading", "reading")),
    ("とる", "v5", "を", ("take", "took", "taking")),
    ("のる", "v5", "に", ("ride", "rode", "riding")),
    ("つくる", "v5", "を", ("make", "made", "making")),
    ("まもる", "v5", "を", ("protect", "protected", "protecting")),
    ("さがす", "v5", "を", ("look for", "looked for", "looking for")),
    ("たすける", "v1", "を", ("help", "helped", "helping")),
    ("あるく", "v5", "を", ("walk along", "walked along", "walking along")),
    ("はしる", "v5", "を", ("run along", "ran along", "running along")),
    ("かえる", "v5", "に", ("return to", "returned to", "returning to")),
    ("くる", "vk", "に", ("come to", "came to", "coming to")),
    ("する", "vs", "を", ("do", "did", "doing")),
    ("おく", "v5", "を", ("put down", "put down", "putting down")),
    ("ひく", "v5", "を", ("pull", "pulled", "pulling")),
    ("おす", "v5", "を", ("push", "pushed", "pushing")),
    ("すてる", "v1", "を", ("throw away", "threw away", "throwing away")),
    ("あらう", "v5", "を", ("wash", "washed", "washing")),
    ("わすれる", "v1", "を", ("forget", "forgot", "forgetting")),
    ("ぬぐ", "v5", "を", ("take off", "took off", "taking off")),
    ("しぬ", "v5", "", ("die", "died", "dying")),
    # Verbs of the verb-form table in place of those that share a prompt with another verb.
    ("おぼえる", "v1", "を", ("remember", "remembered", "remembering")),
    ("しらべる", "v1", "を", ("check", "checked", "checking")),
    ("あつめる", "v1", "を", ("collect", "collected", "collecting")),
    ("わらう", "v5", "を", ("laugh at", "laughed at", "laughing at")),
    ("うたう", "v5", "を", ("sing", "sang", "singing")),
    ("はこぶ", "v5", "を", ("carry", "carried", "carrying")),
    ("えらぶ", "v5", "を", ("choose", "chose", "choosing")),
    ("たのむ", "v5", "を", ("ask for", "asked for", "asking for")),
    ("わたす", "v5", "を", ("hand over", "handed over", "handing over")),
    ("たもつ", "v5", "を", ("keep", "kept", "keeping")),
    ("しる", "v5", "を", ("know", "knew", "knowing")),
    ("けす", "v5", "を", ("turn off", "turned off", "turning off")),
]

VERB_FORM_PAIRS = [
    ("せよ", "し", "imperative", "stem"), ("せよ", "して", "imperative", "te"),
    ("せよ", "する", "imperative", "plain"), ("せよ", "した", "imperative", "past"),
    ("せよ", "します", "imperative", "polite"), ("せよ", "しました", "imperative", "polite_past"),
    ("せよ", "しません", "imperative", "polite_negative"), ("せよ", "しなくて", "imperative", "negative_te"),
    ("せよ", "できた", "imperative", "potential_past"), ("する", "し", "plain", "stem"),
    ("する", "して", "plain", "te"), ("します", "する", "polite", "plain"),
    ("した", "しません", "past", "polite_negative"),
]

def verb_forms(edict):
    """The verb-form records. A prompt holds one answer, so a verb that shares
    a prompt with another common verb of another form (かった: 買う and 勝つ)
    is left out."""
    verbs = common_verbs(edict)
    rows = []
    chosen = [v for v in VERBS if v[0] != "しぬ" and not same_sound_verbs(v[0], v[1], verbs, VERB_FORM_PAIRS)][:39]
    assert len(chosen) == 39, len(chosen)
    for verb, kind, _, _ in chosen:
        for ref_suru, target_suru, ref_form, target_form in VERB_FORM_PAIRS:
            rows.append((ref_suru, target_suru, hira_to_kata(conjugate(verb, kind, ref_form)),
                         hira_to_kata(conjugate(verb, kind, target_form))))
    assert len(rows) == 507
    return rows

# Grammar patterns over the verbs: (English template, style, form, flag).
# {v} base, {p} past, {g} -ing form of the English verb.
PATTERNS = [
    ("{v} X!", "(plain style)", "imperative"),
    ("please {v} X.", "(polite style)", "please"),
    ("let's {v} X.", "(plain style)", "volitional"),
    ("let's {v} X.", "(polite style)", "polite_volitional"),
    ("I want to {v} X.", None, "want"),
    ("don't {v} X!", "(plain style)", "prohibit"),
    ("please don't {v} X.", "(polite style)", "please_not"),
    ("you may {v} X.", None, "may"),
    ("I {p} X.", "(plain style)", "past"),
    ("I {p} X.", "(polite style)", "polite_past"),
    ("I will {v} X.", "(plain style)", "plain"),
    ("I will {v} X.", "(polite style)", "polite"),
    ("I didn't {v} X.", "(plain style)", "negative_past"),
    ("I didn't {v} X.", "(polite style)", "polite_past_negative"),
    ("I won't {v} X.", "(plain style)", "negative"),
    ("I won't {v} X.", "(polite style)", "polite_negative"),
    ("I am {g} X.", "(plain style)", "progressive"),
    ("I am {g} X.", "(polite style)", "polite_progressive"),
]

FIXED_FORMS = [
    ("this thing [by me]", None, "これ", [], 0), ("that thing [by you]", None, "それ", [], 0),
    ("that thing [over there]", None, "あれ", [], 0), ("which thing?", None, "どれ", [], 0),
    ("this X [by me]", None, "この", [], 2), ("that X [by you]", None, "その", [], 2),
    ("that X [over there]", None, "あの", [], 2), ("which X?", None, "どの", [], 2),
    ("here [by me]", None, "ここ", [], 0), ("there [by you]", None, "そこ", [], 0),
    ("over there", None, "あそこ", [], 0), ("where?", None, "どこ", [], 0),
    ("this way [by me]", "(polite style)", "こちら", ["こっち"], 0),
    ("that way [by you]", "(polite style)", "そちら", ["そっち"], 0),
    ("that way [over there]", "(polite style)", "あちら", ["あっち"], 0),
    ("which way?", "(polite style)", "どちら", ["どっち"], 0),
    ("this kind of X", None, "こんな", [], 2), ("that kind of X [by you]", None, "そんな", [], 2),
    ("that kind of X [over there]", None, "あんな", [], 2), ("what kind of X?", None, "どんな", [], 2),
    ("like this", None, "こう", [], 0), ("like that [by you]", None, "そう", [], 0),
    ("like that [over there]", None, "ああ", [], 0), ("how?", None, "どう", [], 0),
    ("X (as the object)", None, "を", [], 1), ("to X, at X", None, "に", [], 1),
    ("toward X", None, "へ", [], 1), ("at X, by means of X", None, "で", [], 1),
    ("with X, and X", None, "と", [], 1), ("from X", None, "から", [], 1),
    ("until X, as far as X", None, "まで", [], 1), ("more than X", None, "より", [], 1),
    ("of X, X's", None, "の", [], 1), ("X too, also X", None, "も", [], 1),
    ("as for X (the topic)", None, "は", [], 1), ("X (as the subject)", None, "が", [], 1),
    ("is it X?", None, "か", [], 1), ("X, isn't it?", None, "ね", [], 1),
    ("X, I tell you!", None, "よ", [], 1), ("I wonder if X is the case.", None, "かな", ["かしら", "やら"], 1),
    ("X or something like that", None, "など", ["なんか"], 1),
]

def english(template, verb):
    base, past_form, ing = verb[3]
    return template.format(v=base, p=past_form, g=ing)

def object_particle(verb):
    return hira_to_kata(verb[2])

def grammar_forms():
    rows = [(g, s, hira_to_kata(f), [hira_to_kata(o) for o in others], flag)
            for g, s, f, others, flag in FIXED_FORMS]
    for verb in VERBS:
        if verb[2] == "":
            continue
        for template, style, form in PATTERNS:
            kana = object_particle(verb) + hira_to_kata(conjugate(verb[0], verb[1], form))
            rows.append((english(template, verb), style, kana, [], 1))
            if len(rows) == 455:
                return rows
    raise SystemExit(f"only {len(rows)} grammar forms")

PRIMER_PATTERNS = [
    ("{v} X!", "imperative", "polite_imperative"),
    ("{p} X.", "past", "polite_past"),
    ("{v} X.", "plain", "polite"),
    ("don't {v} X.", "negative", "polite_negative"),
    ("didn't {v} X.", "negative_past", "polite_past_negative"),
    ("let's {v} X.", "volitional", "polite_volitional"),
    ("am {g} X.", "progressive", "polite_progressive"),
]

def grammar_primer():
    rows = []
    verbs = [v for v in VERBS if v[2] != ""][:24]
    for verb in verbs:
        for template, plain, polite in PRIMER_PATTERNS:
            particle = object_particle(verb)
            rows.append((english(template, verb), "(plain style)",
                         particle + hira_to_kata(conjugate(verb[0], verb[1], plain)),
                         [particle + hira_to_kata(conjugate(verb[0], verb[1], polite))], 1))
    assert len(rows) == 168
    return rows
