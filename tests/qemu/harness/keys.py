"""Key names and characters as QEMU's key codes, for a US keyboard."""

_ALIASES = {
    "enter": "ret", "escape": "esc", "del": "delete", "space": "spc",
    "pageup": "pgup", "pagedown": "pgdn",
}
_PLAIN = {
    " ": "spc", "\n": "ret", "\t": "tab", "\b": "backspace",
    "-": "minus", "=": "equal", "[": "bracket_left",
    "]": "bracket_right", "\\": "backslash", ";": "semicolon", "'": "apostrophe",
    "`": "grave_accent", ",": "comma", ".": "dot", "/": "slash",
}
_SHIFTED = dict(zip('!@#$%^&*()_+{}|:"~<>?', "1234567890-=[]\\;'`,./"))


def key_codes(key: str) -> list[str]:
    """The keys to hold down together for "a", "A", "+", "f10", "enter" or "ctrl+f1"."""
    if len(key) > 1:
        return [_ALIASES.get(name, _PLAIN.get(name, name)) for name in key.lower().split("+")]
    if key.isupper() or key in _SHIFTED:
        return ["shift", *key_codes(_SHIFTED.get(key, key.lower()))]
    return [_PLAIN.get(key, key)]


def key_stroke(key: str) -> list[dict]:
    """Press and release as one batch of events, so that no load can make the key repeat."""
    codes = key_codes(key)
    steps = [(code, True) for code in codes] + [(code, False) for code in reversed(codes)]
    return [{"type": "key", "data": {"down": down, "key": {"type": "qcode", "data": code}}}
            for code, down in steps]
