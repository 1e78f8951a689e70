"""Compiles one form source. `add_formset` in cmake/targets.cmake runs this."""

import argparse
import runpy
import sys
from pathlib import Path

import polib

from tools import hii_strings
from tools.generated_file import write_if_changed

from .cpp_header import cpp_header
from .errors import FormError
from .formset import compile_formset
from .setup_data import encode_setup_data

SOURCE_LANGUAGE_NAME = "English"


def parse_arguments():
    parser = argparse.ArgumentParser(prog="python3 -m tools.form_compiler", description=__doc__)
    parser.add_argument("source", type=Path, help="defines FORMSET, and perhaps SETUP_DATA")
    parser.add_argument("output", type=Path, help="the stem of the .h, .hii and .pot files to make")
    parser.add_argument("--namespace", required=True, help="of the header's contents")
    parser.add_argument("--setup-data", type=Path, help="where to write the compiled setup data")
    parser.add_argument("--translations", type=Path, nargs="*", default=[], metavar="LANGUAGE.po")
    return parser.parse_args()


def translatable_texts(strings):
    texts = {id: strings.texts[id] for id in sorted(strings.translatable)}
    return {hii_strings.LANGUAGE_NAME_ID: SOURCE_LANGUAGE_NAME} | texts


def package_list(formset, translation_files):
    """What a language lacks, the browser takes from the source language."""
    english = translatable_texts(formset.strings)
    texts = {hii_strings.SOURCE_LANGUAGE: formset.strings.texts | english}
    for path in translation_files:
        translations = hii_strings.read_translations(path)
        texts[path.stem] = {id: translations[text] for id, text in english.items()
                            if text in translations}
    return hii_strings.package_list(formset.source.package_list_guid or formset.source.guid,
                                    [formset.package, *hii_strings.string_packages(texts)])


def translation_template(strings):
    template = polib.POFile()
    template.metadata = {"Content-Type": "text/plain; charset=UTF-8"}
    for text in dict.fromkeys(translatable_texts(strings).values()):
        template.append(polib.POEntry(msgid=text))
    return str(template)


def main(arguments):
    sys.path.insert(0, str(arguments.source.parent))
    source = runpy.run_path(str(arguments.source))
    formset = compile_formset(source["FORMSET"])
    setup_data = source["SETUP_DATA"] if arguments.setup_data else None

    output = arguments.output
    write_if_changed(output.with_suffix(".h"), cpp_header(arguments.namespace, formset, setup_data))
    write_if_changed(output.with_suffix(".hii"), package_list(formset, arguments.translations))
    write_if_changed(output.with_suffix(".pot"), translation_template(formset.strings))
    if setup_data:
        write_if_changed(arguments.setup_data, encode_setup_data(setup_data, formset))


if __name__ == "__main__":
    try:
        main(parse_arguments())
    except (FormError, hii_strings.StringError) as error:
        sys.exit(f"form compiler: {error}")
