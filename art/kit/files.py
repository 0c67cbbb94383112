"""Where results go."""
import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def asset_path(relative):
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def save_picture(name, image):
    image.save(asset_path(f"pictures/{name}.png"), optimize=True)


def save_json(relative, data, sort_keys=False):
    text = json.dumps(data, indent=2, ensure_ascii=False, sort_keys=sort_keys)
    asset_path(relative).write_text(text + "\n", encoding="utf-8")
