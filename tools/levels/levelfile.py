"""Writes level files in the layout the shipped ones share: one entry of each list a line."""

import json


def rounded(value):
    if isinstance(value, float):
        value = round(value, 3)
        return int(value) if value == int(value) and abs(value) < 1e9 else value
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, tuple):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


def compact(value):
    return json.dumps(value, separators=(", ", ": "))


def file_text(data):
    rows = []
    for key, value in data.items():
        if isinstance(value, list):
            inner = ",\n".join(f"    {compact(item)}" for item in value)
            rows.append(f'  "{key}": [\n{inner}\n  ]')
        else:
            rows.append(f'  "{key}": {compact(value)}')
    return "{\n" + ",\n".join(rows) + "\n}\n"
