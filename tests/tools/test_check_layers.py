"""The check of the includes knows up from down."""

import pytest

from tools import check_layers


@pytest.mark.parametrize("source, header, allowed", [
    ("update/flash/a.cpp", "forms/model/page.h", True),
    ("update/flash/a.cpp", "update/net/http.h", True),
    ("update/net/a.cpp", "update/flash/b.h", False),
    ("forms/a.h", "engine/b.h", False),
    ("gui/toolkit/a.cpp", "forms/b.h", False),
    ("engine/a.cpp", "gui/toolkit/b.h", False),
    ("board/a.cpp", "forms/b.h", False),
    ("driver/a.cpp", "board/b.h", False),
    ("engine/a.cpp", "tests/fake/b.h", False),
    ("engine/a.cpp", "../gui/setup/b.h", False),
])
def test_includes(tmp_path, source, header, allowed):
    (tmp_path / source).parent.mkdir(parents=True)
    (tmp_path / source).write_text(f'#include <vector>\n#include "{header}"\n')
    assert (check_layers.violations(tmp_path) == []) == allowed
