#!/usr/bin/env python3
"""Checks that every text key the game code asks for has a text.

Two stores are checked:
  - the text tables, assets/Localization/<code>/*.txt ("key = text" lines), asked through
    Localization::GetTextValue("key") and StringExtensions::Localize("key");
  - the older XML table, assets/config/LocalizeXML.xml, asked through
    XMLFileMgr::GetContentByKey("key"), SetUIText / SetArabicUIText (text, "key") and the
    labelled texts' m_tag = "key".
LocalText("key") reads either store, so its keys need a text in one of them.

Fails (exit 1) when a key used with a string literal in src/game is missing from English,
when a key of English is missing from any other language the game can select (simplified and
traditional Chinese, German, Japanese, Korean; in the XML table, which has no fallback, from any
other section, Russian among them), or when a table line does not read.
Keys built at run time ("Building" + level) are not seen here; their tables are checked by the
tests that use them.
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

STRING = r'"((?:[^"\\\n]|\\.)*)"'
# A literal directly followed by "+" is the front of a key made at run time.
NOT_CONCAT = r'(?!\s*\+)'

TABLE_CALLS = [
    re.compile(r'\bGetTextValue\s*\(\s*' + STRING + NOT_CONCAT),
    re.compile(r'\bLocalize\s*\(\s*' + STRING + NOT_CONCAT),
]
XML_CALLS = [
    re.compile(r'\bGetContentByKey\s*\(\s*' + STRING + NOT_CONCAT),
    re.compile(r'\bSet(?:Arabic)?UIText\s*\([^,()]*,\s*' + STRING + NOT_CONCAT),
    re.compile(r'\bm_tag\s*=\s*' + STRING + r'\s*;'),
]
# The HUD's own lookup tries the XML table first, then the text tables.
EITHER_CALLS = [
    re.compile(r'\bLocalText\s*\(\s*' + STRING + NOT_CONCAT),
]

ENGLISH, CHINESE = 'en', 'zh-CN'
XML_ENGLISH, XML_CHINESE = 'English', 'Chinese'


def localize_xml_path(root):
    """assets/config/LocalizeXML.xml; the game finds its folder whatever the case of the name."""
    assets = os.path.join(root, 'assets')
    for name in sorted(os.listdir(assets)) if os.path.isdir(assets) else []:
        path = os.path.join(assets, name, 'LocalizeXML.xml')
        if name.lower() == 'config' and os.path.isfile(path):
            return path
    return os.path.join(assets, 'config', 'LocalizeXML.xml')


def strip_comments(source):
    """Blanks out // and /* */ comments, leaving string literals and line numbers intact."""
    out = []
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and source[j] != c and source[j] != '\n':
                j += 2 if source[j] == '\\' else 1
            out.append(source[i:j + 1])
            i = j + 1
        elif source.startswith('//', i):
            j = source.find('\n', i)
            i = n if j < 0 else j
        elif source.startswith('/*', i):
            j = source.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append('\n' * source.count('\n', i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def used_keys(src_dir):
    """{store: {key: [file:line, ...]}} for the literal keys found in the game code."""
    found = {'table': {}, 'xml': {}, 'either': {}}
    for folder, _, files in os.walk(src_dir):
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8', errors='replace') as f:
                text = strip_comments(f.read())
            for store, patterns in (('table', TABLE_CALLS), ('xml', XML_CALLS), ('either', EITHER_CALLS)):
                for pattern in patterns:
                    for m in pattern.finditer(text):
                        line = text.count('\n', 0, m.start()) + 1
                        where = '%s:%d' % (os.path.relpath(path, os.path.dirname(src_dir)), line)
                        found[store].setdefault(m.group(1), []).append(where)
    return found


def read_table(folder, problems):
    """Keys of every .txt file of one language folder, as the game reads them."""
    keys = set()
    if not os.path.isdir(folder):
        return keys
    for name in sorted(os.listdir(folder)):
        if not name.endswith('.txt'):
            continue
        path = os.path.join(folder, name)
        try:
            with open(path, encoding='utf-8') as f:
                lines = f.read().lstrip('\ufeff').split('\n')
        except UnicodeDecodeError as e:
            problems.append('%s: not UTF-8 (%s)' % (path, e))
            continue
        for number, raw in enumerate(lines, 1):
            line = raw.strip()
            if not line or line.startswith('#'):
                continue
            key = line.split('=', 1)[0].strip() if '=' in line else ''
            if not key:
                problems.append('%s:%d: not "key = text": %s' % (path, number, line))
                continue
            if key in keys:
                problems.append('%s:%d: key %s given twice' % (path, number, key))
            keys.add(key)
    return keys


def read_xml(path, problems):
    """{section: set of keys} of the XML table."""
    sections = {}
    if not os.path.isfile(path):
        problems.append('%s: missing' % path)
        return sections
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        problems.append('%s: does not parse (%s)' % (path, e))
        return sections
    if root.tag != 'language':
        problems.append('%s: document element is <%s>, not <language>' % (path, root.tag))
    for section in root:
        keys = set()
        for entry in section:
            if entry.tag in keys:
                problems.append('%s: %s/%s given twice' % (path, section.tag, entry.tag))
            keys.add(entry.tag)
        sections[section.tag] = keys
    return sections


def check(root):
    problems = []
    used = used_keys(os.path.join(root, 'src', 'game'))
    localization = os.path.join(root, 'assets', 'Localization')
    english = read_table(os.path.join(localization, ENGLISH), problems)
    # Every language with a folder ships its whole text tables, and simplified Chinese is required.
    languages = sorted({CHINESE} | {d for d in os.listdir(localization) if d != ENGLISH and
                                    os.path.isdir(os.path.join(localization, d))} if os.path.isdir(localization) else {CHINESE})
    tables = {code: read_table(os.path.join(localization, code), problems) for code in languages}
    xml = read_xml(localize_xml_path(root), problems)
    xml_english = xml.get(XML_ENGLISH, set())

    for key in sorted(set(used['table']) - english):
        problems.append('text key %s (used at %s) is missing from Localization/%s'
                        % (key, ', '.join(used['table'][key]), ENGLISH))
    for code in languages:
        for key in sorted(english - tables[code]):
            problems.append('text key %s is in Localization/%s but not in Localization/%s' % (key, ENGLISH, code))
    for key in sorted(set(used['xml']) - xml_english):
        problems.append('XML text key %s (used at %s) is missing from the %s section of Config/LocalizeXML'
                        % (key, ', '.join(used['xml'][key]), XML_ENGLISH))
    for key in sorted(set(used['either']) - english - xml_english):
        problems.append('text key %s (used at %s) is in neither Localization/%s nor the %s section of Config/LocalizeXML'
                        % (key, ', '.join(used['either'][key]), ENGLISH, XML_ENGLISH))
    # The XML table has no fallback: a key a section lacks shows as the key on such devices.
    for section in sorted(xml, key=lambda s: (s != XML_CHINESE, s)):
        if section == XML_ENGLISH:
            continue
        for key in sorted(xml_english - xml[section]):
            problems.append('XML text key %s is in the %s section of Config/LocalizeXML but not in %s'
                            % (key, XML_ENGLISH, section))
    if XML_CHINESE not in xml:
        for key in sorted(xml_english):
            problems.append('XML text key %s is in the %s section of Config/LocalizeXML but not in %s'
                            % (key, XML_ENGLISH, XML_CHINESE))
    return problems, used


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--root', default=os.path.dirname(here), help='repository root (default: this tool\'s repository)')
    args = parser.parse_args()
    problems, used = check(args.root)
    for line in problems:
        print(line)
    if problems:
        print('%d problem(s)' % len(problems))
        return 1
    print('text keys ok: %d text-table keys, %d XML keys and %d keys of either store used in src/game'
          % (len(used['table']), len(used['xml']), len(used['either'])))
    return 0


if __name__ == '__main__':
    sys.exit(main())
