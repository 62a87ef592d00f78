"""The table generator's rules, checked on small dictionary fixtures."""
import os
import sys
import tempfile
import unittest
from unittest import mock

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "tablegen"))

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


class TeachingOrderTest(unittest.TestCase):
    # How many common words use each kanji: 了, 又 and 寸 are rare parts.
    USES = {"日": 100, "子": 80, "時": 70, "学": 60, "土": 50, "字": 40, "友": 30, "寺": 10, "寸": 2,
            "了": 1, "又": 1}

    def order(self):
        chosen = {k for k, v in KANJIDIC.items() if v["grade"] >= 1}
        grades = {k: KANJIDIC[k]["grade"] for k in chosen}
        uses = dict(self.USES, **{k: 500 for k in kanji_words.SEED})

        def deps(k):
            return {c for c in kanji_words.top_components(IDS.get(k, "")) if c in chosen and c != k}

        return kanji_words.teaching_order(chosen, deps, grades, uses, kanji_words.SEED), grades, uses

    def test_a_rare_part_comes_just_before_the_first_kanji_that_needs_it(self):
        order, _, _ = self.order()
        self.assertEqual("".join(order), "一二三五七八日了子学土字寸寺時又友")

    def test_goals_name_the_kanji_that_stand_too_late(self):
        order, grades, uses = self.order()
        with mock.patch.multiple(kanji_words, FIRST_GRADE_BY=12, SECOND_GRADE_BY=17, FREQUENT_COUNT=1,
                                 FREQUENT_BY=17):
            self.assertEqual(kanji_words.order_goals(order, grades, uses), [])
            late = kanji_words.order_goals(list(reversed(order)), grades, uses)
            self.assertEqual([(k, goal) for k, _, goal in late], [(k, 12) for k in "七五三二一"])
            # 寸, of the sixth grade, is the most used kanji here and must stand within the first four.
            uses["寸"] = 900
            with mock.patch.object(kanji_words, "FREQUENT_BY", 4):
                late = kanji_words.order_goals(list(reversed(order)), grades, uses)
            self.assertIn(("寸", 4, 4), late)


if __name__ == "__main__":
    unittest.main()
