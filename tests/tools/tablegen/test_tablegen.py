"""The table generator's rules, checked on small dictionary fixtures."""
import os
import sys
import tempfile
import unittest
from collections import defaultdict
from unittest import mock

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "tablegen"))

import common  # noqa: E402
import forms  # noqa: E402
import kanji_words  # noqa: E402


def fixture_path(name, encoding):
    """A fixture file, rewritten in the encoding the generator reads."""
    with open(os.path.join(HERE, "fixtures", name), encoding="utf-8") as f:
        text = f.read()
    handle, path = tempfile.mkstemp(suffix="-" + name)
    with os.fdopen(handle, "wb") as f:
        f.write(text.encode(encoding))
    return path


def load(name, parse, encoding="euc_jp"):
    path = fixture_path(name, encoding)
    try:
        return parse(path)
    finally:
        os.remove(path)


KANJIDIC = load("kanjidic.txt", kanji_words.parse_kanjidic)
IDS = load("ids.txt", kanji_words.ids_components, "utf-8")
EDICT = load("edict.txt", kanji_words.parse_edict)
WORDS = load("words.txt", lambda path: common.EnglishWords.from_files([path]), "utf-8")
# Every kanji of the word fixtures counts as a kanji of the table.
POSITION = {c: i for i, c in enumerate(dict.fromkeys(c for e in EDICT for c in e["word"] if "一" <= c <= "龯"))}


def entry(word, reading=None):
    return next(e for e in EDICT if e["word"] == word and (reading is None or e["reading"] == reading))


class WithEnglish(unittest.TestCase):
    def setUp(self):
        self.saved = common.english
        common.use_english(WORDS)

    def tearDown(self):
        common.use_english(self.saved)


class TeachingOrderTest(unittest.TestCase):
    # How many common words use each kanji: 了, 又 and 寸 are rare parts.
    USES = {"日": 100, "子": 80, "時": 70, "学": 60, "土": 50, "字": 40, "友": 30, "寺": 10, "寸": 2,
            "了": 1, "又": 1}

    def order(self, freq=None, uses=None):
        chosen = set(self.USES) | set(kanji_words.SEED)
        grades = {k: KANJIDIC[k]["grade"] for k in chosen}
        # The frequency ranks of the fixture are KANJIDIC's own.
        freq = {k: KANJIDIC[k]["freq"] for k in chosen} if freq is None else freq
        uses = dict(self.USES, **{k: 500 for k in kanji_words.SEED}, **(uses or {}))

        def deps(k):
            return {c for c in kanji_words.top_components(IDS.get(k, "")) if c in chosen and c != k}

        return kanji_words.teaching_order(chosen, deps, grades, freq, uses, kanji_words.SEED), grades, freq

    def test_a_rare_part_comes_just_before_the_first_kanji_that_needs_it(self):
        order, _, _ = self.order()
        self.assertEqual("".join(order), "一二三五七八日了子学土字寸寺時又友")

    def test_the_frequency_rank_orders_each_grade(self):
        def ranked_except(*unranked):
            return {k: KANJIDIC[k]["freq"] for k in self.USES if k not in unranked}

        cases = [
            # 字 (rank 485), in more common words than any other kanji, still follows 土 (rank 307).
            (ranked_except(), {"字": 900}, "日了子学土字"),
            # A kanji outside the ranking follows every ranked one of its grade, whatever its words.
            (ranked_except("学"), {"学": 900}, "日了子土字学"),
            # Among kanji outside the ranking, the one in more common words comes first.
            (ranked_except("土", "字"), {"土": 60, "字": 70}, "日了子学字土"),
        ]
        for freq, uses, first_grade in cases:
            with self.subTest(uses=uses):
                order, _, _ = self.order(freq, uses)
                self.assertEqual("".join(order[len(kanji_words.SEED):12]), first_grade)

    def test_goals_name_the_kanji_that_stand_too_late(self):
        order, grades, freq = self.order()
        with mock.patch.multiple(kanji_words, FIRST_GRADE_BY=12, SECOND_GRADE_BY=17, FREQUENT_COUNT=1,
                                 FREQUENT_BY=17):
            self.assertEqual(kanji_words.order_goals(order, grades, freq), [])
            late = kanji_words.order_goals(list(reversed(order)), grades, freq)
            self.assertEqual([(k, goal) for k, _, goal in late], [(k, 12) for k in "七五三二一"])
            # 寸, of the sixth grade, is the most used kanji here and must stand within the first four.
            freq = dict(freq, 寸=1, 日=2)
            with mock.patch.object(kanji_words, "FREQUENT_BY", 4):
                late = kanji_words.order_goals(list(reversed(order)), grades, freq)
            self.assertIn(("寸", 4, 4), late)


class ShownMeaningTest(WithEnglish):
    def candidate(self, word, overrides=None):
        return next((w for w in kanji_words.word_candidates(EDICT, POSITION, overrides) if w["word"] == word), None)

    def test_no_shown_text_uses_a_hidden_sense_or_an_offensive_word(self):
        cases = [
            # word, keyword, accepted keywords, unhinted meaning
            ("豆", "legume", ["legume", "beans", "peas"], "legume/soya bean/miniature"),
            ("祭", "festival", ["festival", "feast"], "festival"),
            ("隙", "gap", ["gap", "space"], "gap/break/chance"),
            ("北", "north", ["north"], "north"),
        ]
        for word, keyword, accepted, meaning in cases:
            with self.subTest(word=word):
                record = kanji_words.word_record(self.candidate(word), False)
                self.assertEqual((record["keyword"], record["accepted"], record["meaning"]),
                                 (keyword, accepted, meaning))

    def test_a_word_left_with_no_sense_to_show_is_no_candidate(self):
        # 尼: colloquial, insulting, slang and a place; 盲: its first sense is an insult.
        for word in ("尼", "盲"):
            with self.subTest(word=word):
                self.assertIsNone(self.candidate(word))
        self.assertEqual(common.shown_senses(entry("ナポレオン")), [])

    def test_a_rare_first_gloss_gives_way_to_an_everyday_one(self):
        gloss, _, keyword, accepted = kanji_words.word_meaning(entry("環状"))
        self.assertEqual((gloss, keyword, accepted), ("ring shape", "ring-shape",
                                                     ["ring-shape", "annulation", "loop-shape"]))
        # No everyday gloss in the sense: the first stays unless a hand-chosen meaning stands in.
        self.assertEqual(self.candidate("観音")["meaning"][2], "avalokiteshvara")
        record = kanji_words.word_record(self.candidate("観音", {"観音": "goddess of mercy"}), True)
        self.assertEqual((record["hint"], record["keyword"], record["accepted"][:2]),
                         ("goddess of mercy", "goddess-of-mercy", ["goddess-of-mercy", "avalokiteshvara"]))

    def test_hand_kept_glosses_are_all_a_word_shows_and_accepts(self):
        kept = kanji_words.keep_glosses(EDICT, {"隙": ["gap", "chance"]})
        w = next(w for w in kanji_words.word_candidates(kept, POSITION) if w["word"] == "隙")
        record = kanji_words.word_record(w, False)
        self.assertEqual((record["accepted"], record["meaning"]), (["gap"], "gap/chance"))
        self.assertEqual(len(kept), len(EDICT))
        for bad in ({"隙": ["nothing of it"]}, {"無い語": ["gap"]}):
            with self.subTest(kept=bad), self.assertRaises(SystemExit):
                kanji_words.keep_glosses(EDICT, bad)

    def test_a_kanji_keyword_is_everyday_english_and_distinct(self):
        cases = [({}, "warehouse"), ({"庫": "warehouse"}, "storehouse")]
        for overrides, keyword in cases:
            with self.subTest(overrides=overrides):
                keywords = kanji_words.kanji_keywords(["倉"], KANJIDIC, overrides, {})
                self.assertEqual(keywords["倉"], keyword)
        with self.assertRaises(SystemExit):
            kanji_words.kanji_keywords(["倉"], KANJIDIC, {"倉": "godown"}, {})


class AcceptedReadingTest(WithEnglish):
    def candidate(self, word, reading):
        return next(c for c in kanji_words.word_candidates(EDICT, POSITION)
                    if c["word"] == word and c["reading"] == reading)

    def test_every_common_reading_of_a_spelling_is_accepted(self):
        readings = kanji_words.common_readings(EDICT, POSITION)
        # Usually written in kana (うち) counts; readings used only as a suffix or counter (家 け, 人 じん and
        # にん, 難い にくい that inflects as an adjective) do not, nor does a prefix sense of a reading that is
        # also a word (数 すう: several).
        cases = [("家", [("イエ", "イエ"), ("ウチ", "ウチ")]), ("人", [("ヒト", "ヒト")]),
                 ("数", [("カズ", "カズ"), ("スウ", "スウ")]), ("難い", [("カタ", "カタイ")])]
        for word, pairs in cases:
            with self.subTest(word=word):
                self.assertEqual([(r.part, r.whole) for r in readings[word]], pairs)
        self.assertEqual(readings["数"][1].meanings, {"quantity", "amount", "number", "numeral", "figure"})
        cases = [("家", "いえ", ["ウチ"]), ("辛い", "からい", ["ツラ", "ツライ"]),
                 ("悪口", "わるくち", ["アッコウ", "ワルグチ"])]
        for word, reading, others in cases:
            with self.subTest(word=word):
                w = self.candidate(word, reading)
                self.assertEqual(kanji_words.other_readings_of(w, readings), others)

    def test_a_hinted_word_accepts_the_readings_that_mean_what_the_hint_says(self):
        readings = kanji_words.common_readings(EDICT, POSITION)
        cases = [
            # だく means "hold in one's arms" too; うだく is not common.
            ("抱く", "いだく", ["ダ", "ダク"]),
            # 数 すう is a word for "number" beside its prefix sense.
            ("数", "かず", ["スウ"]),
            # つらい is "painful", not "spicy".
            ("辛い", "からい", []),
            # 人 じん means "man" only as a suffix.
            ("人", "ひと", []),
        ]
        for word, reading, others in cases:
            with self.subTest(word=word):
                self.assertEqual(kanji_words.hinted_record(self.candidate(word, reading), readings)["others"], others)
        # A hint of another sense takes no reading that lacks it.
        self.assertEqual(kanji_words.other_readings_of(self.candidate("抱く", "いだく"), readings, "harbour"), [])

    def test_a_compound_is_read_the_way_its_expressions_read_it(self):
        use = kanji_words.phrase_use(EDICT, [("悪口", r) for r in ("あっこう", "わるくち", "わるぐち")])
        self.assertEqual(max(("あっこう", "わるくち", "わるぐち"), key=lambda r: use[("悪口", r)]), "わるくち")


class CoreWordTest(WithEnglish):
    CORE = kanji_words.parse_core_words({"first": ["悪口[わるくち] 環状"], "core": ["家"]})

    def test_core_words_take_their_band_before_words_used_more(self):
        cands = kanji_words.word_candidates(EDICT, POSITION)
        use = defaultdict(int, {"豆": 50, "祭": 30, "悪口": 20})
        ordered = [(w["word"], w["reading"]) for w in sorted(cands, key=kanji_words.preference(self.CORE, use))]
        # The first words, then the rest of the core, then by use: あっこう is not the reading the list names.
        self.assertEqual(ordered[:6], [("悪口", "わるくち"), ("環状", "かんじょう"), ("家", "いえ"), ("豆", "まめ"),
                                       ("祭", "まつり"), ("悪口", "あっこう")])

    def test_a_band_that_cannot_hold_its_first_words_stops_the_generator(self):
        cands = kanji_words.word_candidates(EDICT, POSITION)
        pool = sorted(cands, key=kanji_words.preference(self.CORE, defaultdict(int)))

        def first(w):
            return kanji_words.core_level(w, self.CORE) == kanji_words.FIRST

        self.assertEqual(len(kanji_words.take_banded(pool, [(0, 10**6, 2)], first)), 2)
        with self.assertRaisesRegex(SystemExit, "first words 悪口"):
            kanji_words.take_banded(pool, [(0, 10**6, 1)], first)

    def test_the_list_holds_only_words_the_tables_can_take(self):
        cands = kanji_words.word_candidates(EDICT, POSITION)
        kanji_words.check_core_words(self.CORE, cands)
        cases = [
            ({"first": ["家[うち]"]}, "家\\[うち\\]"),  # usually written in kana
            ({"first": ["家[け]"]}, "家\\[け\\]"),  # a suffix
            ({"core": ["家 犬"]}, "犬"),  # not in the dictionary
            ({"first": ["家"], "core": ["家"]}, "twice"),
            ({"first": ["家[ie]"]}, "neither"),
        ]
        for data, message in cases:
            with self.subTest(data=data):
                with self.assertRaisesRegex(SystemExit, message):
                    kanji_words.check_core_words(kanji_words.parse_core_words(data), cands)


class VerbPromptTest(unittest.TestCase):
    def test_a_verb_that_shares_a_prompt_with_another_verb_is_named(self):
        verbs = forms.common_verbs(EDICT)
        self.assertIn(("かう", "v5"), verbs)
        self.assertIn(("きる", "v5"), verbs)
        cases = [
            ("かう", "v5", [("かつ", "かった")]),  # 飼う shares every form with 買う: no clash
            ("くる", "vk", [("きる", "きます")]),
            ("きる", "v1", [("きる", "きる"), ("くる", "きます")]),  # 着る against 切る and 来る
            ("なげる", "v1", []),
            ("たべる", "v1", []),
        ]
        for verb, kind, clashes in cases:
            with self.subTest(verb=verb):
                self.assertEqual(forms.same_sound_verbs(verb, kind, verbs, forms.VERB_FORM_PAIRS), clashes)

    def test_irregular_classes_conjugate_for_the_comparison(self):
        cases = [("くれる", "v1-s", "imperative", "くれ"), ("なさる", "v5aru", "polite", "なさいます"),
                 ("なさる", "v5aru", "past", "なさった"), ("とう", "v5u-s", "past", "とうた"),
                 ("あいする", "vs", "polite", "あいします")]
        for verb, kind, form, expected in cases:
            with self.subTest(verb=verb, form=form):
                self.assertEqual(forms.conjugate(verb, kind, form), expected)


if __name__ == "__main__":
    unittest.main()
