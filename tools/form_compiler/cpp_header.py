"""Writes the C++ header through which a driver uses its compiled formset."""

import textwrap

from .nvar import encode_nvar_store
from .stores import NameValueStore


def _byte_array(name, data):
    numbers = textwrap.wrap(", ".join(map(str, data)), 96)
    return [f"constexpr uint8_t {name}[] = {{", *(f"    {line}" for line in numbers), "};"]


def _indent(lines):
    return [f"  {line}" for line in lines]


def _member(name, type):
    if type.element:
        return _member(f"{name}[{type.count}]", type.element)
    if type.members:
        return ["struct {", *_indent(_members(type)), f"}} {name};"]
    return [f"{type.cpp_type} {name};"]


def _members(record):
    lines = []
    end = 0
    for name, offset, type in (*record.members, (None, record.size, None)):
        if offset > end:
            lines.append(f"uint8_t reserved_{end}[{offset - end}];")
        if name:
            lines += _member(name, type)
            end = offset + type.size
    return lines


def _struct_name(store):
    name = store.name.title() if store.name.isupper() else store.name
    return f"{name.replace('_', '')}Store"


def _store(store, formset):
    name = _struct_name(store)
    default = _byte_array("kDefault", formset.default_value(store))
    return [
        f"struct {name} {{",
        f'  static constexpr char16_t kName[] = u"{store.name}";',
        f'  static constexpr EFI_GUID kGuid = "{store.guid}"_guid;',
        f"  static constexpr uint32_t kAttributes = {store.attributes};",
        *_indent([f"static {default[0]}", *default[1:], *_members(store.layout)]),
        "};",
        f"static_assert(sizeof({name}) == {store.size});",
        "",
    ]


def _ids(formset):
    questions = {question.callback: formset.question_id(question)
                 for question in formset.questions if question.callback}
    return [f"inline constexpr uint16_t k{name}{suffix} = {id};"
            for suffix, ids in (("Question", questions), ("String", formset.strings.named))
            for name, id in ids.items()]


def _factory_defaults(setup_data, formset):
    stores = setup_data.factory_stores
    image = encode_nvar_store(
        (store.name, store.guid, formset.default_value(store)) for store in stores)
    first, *rest = _byte_array("kStdDefaults", image)
    rows = [f"    {{{name}::kName, {name}::kGuid, {name}::kAttributes, {name}::kDefault}},"
            for name in map(_struct_name, stores)]
    return [
        f"inline {first}",
        *rest,
        "",
        "struct FactoryVariable {",
        "  const char16_t* name;",
        "  EFI_GUID guid;",
        "  uint32_t attributes;",
        "  ByteSpan value;",
        "};",
        "inline constexpr FactoryVariable kFactoryVariables[] = {",
        *rows,
        "};",
    ]


def cpp_header(namespace, formset, setup_data=None):
    stores = list(formset.source.stores)
    if setup_data:
        stores += [store for store in setup_data.factory_stores if store not in stores]
    return "\n".join([
        "// Made by the form compiler. Do not edit.",
        "#pragma once",
        "",
        "#include <cstdint>",
        "",
        '#include "platform/base/bytes.h"',
        '#include "platform/base/guid.h"',
        "",
        f"namespace {namespace} {{",
        "",
        f'inline constexpr EFI_GUID kFormsetGuid = "{formset.source.guid}"_guid;',
        *_ids(formset),
        "",
        "#pragma pack(push, 1)",
        *(line for store in stores if store.size and not isinstance(store, NameValueStore)
          for line in _store(store, formset)),
        "#pragma pack(pop)",
        "",
        "ByteSpan PackageList();",
        *(_factory_defaults(setup_data, formset) if setup_data else []),
        "",
        f"}}  // namespace {namespace}",
        "",
    ])
