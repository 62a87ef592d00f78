#!/usr/bin/env python3
"""Derives the study tables of learning/tables/ from Debian's kanjidic and edict
packages and the IDS decomposition file. A one-off developer tool: the build
reads only the text files it writes (tools/tableconv checks and compiles them).

usage: tablegen.py [--kanjidic FILE] [--edict FILE] [--ids FILE] [--out DIR]
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import forms  # noqa: E402
import kana  # noqa: E402
import kanji_words  # noqa: E402
import starter  # noqa: E402
import common  # noqa: E402
from common import HERE, hira_to_kata, load_json, shown_senses, write_table  # noqa: E402

EDRDG = "Derived from KANJIDIC/EDICT (EDRDG, CC BY-SA 3.0; see EDRDG-LICENCE.txt)."

def romaji_rows():
    """The romaji/kana table, read from the conversion source so that both agree."""
    path = os.path.join(HERE, "..", "..", "base", "kana_romaji_table.cpp")
    rows = []
    with open(path, encoding="utf-8") as f:
        text = f.read()
    import re
    romaji = re.findall(r'^    "([^"]*)", // (\d+)$', text, re.M)
    kana = re.findall(r'^    "[^"]*", // (\d+) (\S+)$', text, re.M)
    kana = {int(n): k for n, k in kana}
    for r, n in romaji:
        rows.append((r, kana[int(n)]))
    assert len(rows) == 233
    return rows

def kana_to_romaji(rows):
    def convert(kata):
        return starter.romaji_of(kata, rows)
    return convert

def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kanjidic", default="/usr/share/edict/kanjidic")
    parser.add_argument("--edict", default="/usr/share/edict/edict")
    parser.add_argument("--ids", default="/work/shared/data/IDS.TXT")
    parser.add_argument("--words", nargs="+", default=list(common.WORD_LISTS),
                        help="English word lists that tell everyday keywords from rare ones")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "learning", "tables"))
    args = parser.parse_args()
    common.use_english(common.EnglishWords.from_files(args.words))
    out = args.out
    os.makedirs(out, exist_ok=True)
    rows = romaji_rows()

    kanjidic = kanji_words.parse_kanjidic(args.kanjidic)
    edict = kanji_words.keep_glosses(kanji_words.parse_edict(args.edict), load_json("kept_glosses.json"))
    ids = kanji_words.ids_components(args.ids)
    order, pword_count = kanji_words.select_and_order(kanjidic, edict, ids)
    records = kanji_words.kanji_records(order, kanjidic, edict, ids, load_json("keyword_overrides.json"),
                                         load_json("mnemonic_overrides.json"), pword_count)
    lessons = kanji_words.make_lessons(order)
    write_table(out, "kanji_lessons.tsv", [
        "KanjiLessonTable: one lesson per line, its kanji split by |, covering the kanji table in order.",
        "Header words: 300 lessons, 160 (unused), 33 lessons for the first 206 kanji."],
        [(lesson,) for lesson in lessons])

    main_readings = {r["kanji"]: r["main"] for r in records}
    special, unhinted_special, regular, unhinted_regular, readings, examples = kanji_words.word_tables(
        order, kanjidic, edict, main_readings, load_json("word_meaning_overrides.json"),
        kanji_words.parse_core_words(load_json("core_words.json")))
    kanji_words.add_example_lines(records, regular + special + examples)
    write_table(out, "kanji.tsv", [
        "KanjiTable: one kanji per line, in teaching order. " + EDRDG,
        "kanji, main reading, other readings, keyword, keyword synonyms, other meanings, mnemonic,"
        " usage notes, further mnemonic lines",
        "Lists are split by |; ~ is a null text."],
        [(r["kanji"], r["main"], r["others"], r["keyword"], r["synonyms"], r["meanings"], r["mnemonic"],
          r["notes"], r["further"]) for r in records])
    word_header = ["word, kanji-part reading (hiragana), the same in katakana, whole-word reading (katakana),"
                   " hint, hint 2, meaning, meaning 2, other readings, keyword, accepted keywords, kanji index",
                   EDRDG]
    for name, title, table in (("single_kanji_words.tsv", "SpecialWordTable", special),
                               ("unhinted_single_kanji_words.tsv", "UnhintedSpecialWordTable", unhinted_special),
                               ("regular_words.tsv", "RegularWordTable", regular),
                               ("unhinted_regular_words.tsv", "UnhintedRegularWordTable", unhinted_regular)):
        write_table(out, name, [title + ": sorted by kanji index."] + word_header,
                    [(w["word"], w["hira"], w["kata"], w["whole"], w["hint"], w["hint2"], w["meaning"],
                      w["meaning2"], w["others"], w["keyword"], w["accepted"], w["index"]) for w in table])
    write_table(out, "word_readings.tsv", [
        "WordReadingTable: sorted by kanji index. " + EDRDG,
        "word, kanji-part reading, whole-word reading, other readings, kanji index"],
        [(w["word"], w["kata"], w["whole"], w["others"], w["index"]) for w in readings])

    write_table(out, "hiragana_syllables.tsv", ["HiraganaSyllableTable: hiragana, romaji"], kana.syllables())
    write_table(out, "hiragana_recognition.tsv", [
        "HiraganaRecognitionTable: lesson group (v = voiced, after the 48 basic kana), kana, romaji"],
        kana.recognition(False))
    write_table(out, "katakana_recognition.tsv", [
        "KatakanaRecognitionTable: lesson group (v = voiced, after the 48 basic kana), kana, romaji"],
        kana.recognition(True))
    write_table(out, "kana_sounds.tsv", ["KanaSoundTable: full-width romaji, romaji, pronunciation note"],
                kana.sounds())
    write_table(out, "kana_rows.tsv", [
        "KanaTable: full-width romaji, romaji, hiragana, katakana, alternative romaji, note.",
        "The row positions are fixed: the tips are assigned by position at start-up."],
        kana.kana_rows(kana_to_romaji(rows)))
    write_table(out, "kana_keys.tsv", ["KanaKeyTable: the kana typing keys in order"],
                [(c,) for c in kana.KANA_KEYS])

    # The kana word lists see only the senses a learner may be shown.
    edict = [dict(e, senses=senses) for e in edict for senses in [shown_senses(e)] if senses]
    loans, katakana_primer = starter.loanwords(edict, rows)
    write_table(out, "loanwords.tsv", ["LoanwordTable: katakana, the same katakana, English. " + EDRDG],
                [(w, w, e) for w, e in loans])
    write_table(out, "katakana_primer.tsv", [
        "KatakanaPrimerTable: katakana word, English, synonyms, other meanings. " + EDRDG],
        [(w, e, [], []) for w, e in katakana_primer])
    primer = starter.primer_words(edict)
    write_table(out, "hiragana_primer.tsv", [
        "HiraganaPrimerTable: hiragana word, English, synonyms, other meanings. " + EDRDG],
        primer)

    categories = starter.starter_words(edict, load_json("starter_topics.json"), forms.conjugate)
    have = sum(len(c[2]) for c in categories)
    categories += starter.fill_words(edict, categories, forms.conjugate, starter.WORD_COUNT - have)
    vocabulary = starter.fit_categories(categories)
    lesson_of = []
    for n, (first, count) in enumerate(starter.lessons()):
        lesson_of += [n] * count
    write_table(out, "starter_vocabulary.tsv", [
        "StarterVocabularyTable: lesson, category, word class, topic, hiragana, English, synonyms,"
        " near meanings, homophone meanings, flag. " + EDRDG],
        [(lesson_of[i],) + v for i, v in enumerate(vocabulary)])
    write_table(out, "hiragana_words.tsv", ["HiraganaWordTable: hiragana, katakana, English. " + EDRDG],
                [(v[3], hira_to_kata(v[3]), v[4]) for v in vocabulary])

    grammar_header = "English gloss, style note, katakana form, other accepted forms, flag" \
        " (0 no X, 1 X before the form, 2 X after it)"
    write_table(out, "grammar_forms.tsv", ["GrammarFormTable: " + grammar_header], forms.grammar_forms())
    write_table(out, "grammar_primer.tsv", ["GrammarPrimerTable: " + grammar_header + "; the other form is"
                                            " the polite one"], forms.grammar_primer())
    write_table(out, "verb_forms.tsv", [
        "VerbFormTable: reference form of する, target form of する, verb in the reference form,"
        " verb in the target form"], forms.verb_forms(edict))

if __name__ == "__main__":
    main()
