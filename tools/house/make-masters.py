#!/usr/bin/env python3
"""Writes the three house masters (BlockMaster.txt, UpgradeMaster.txt, PropertyMaster.txt) from Houses.json.

The rooms and their furniture are Houses.json's; this script adds the ids, the text keys and the prices, so the
prices are tuned in one place. Run it from the repository root after changing Houses.json or a price below.
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
HOUSES = ROOT / "assets" / "MyHouse" / "Houses.json"

# Coins to buy room n of house 1 (its room 1 is the player's from the start); later houses cost more.
ROOM_COST = [0, 8, 10, 14, 18, 24, 30, 38, 46, 56, 66, 76, 86, 96, 108, 120, 132, 146, 160]
HOUSE_FACTOR = [0.75, 1.2, 1.65, 2.1, 2.55]
# The first piece of furniture of room n costs about this, each further one a little more; walls and floors last.
FIRST_ITEM = [0, 3, 5, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11, 12, 12, 13, 14, 14, 15]
ITEM_STEP = 0.15
WALLS_FACTOR = 1.4
FLOORS_FACTOR = 1.3

# The property extensions of a house, ids 1..15 (+100 per house): (MinI, MinJ, Width, Height, cost in house 1).
# Extension 1 is the free plot round room 1 at (4, 0); the rest open outwards from it.
EXTENSIONS = [
    (2, 0, 5, 3, 0), (0, 0, 2, 3, 30), (7, 0, 2, 3, 34),
    (2, 3, 3, 2, 40), (5, 3, 2, 2, 44), (0, 3, 2, 2, 48), (7, 3, 2, 2, 52),
    (2, 5, 3, 2, 60), (5, 5, 2, 2, 64), (0, 5, 2, 2, 70), (7, 5, 2, 2, 74),
    (2, 7, 3, 1, 80), (5, 7, 2, 1, 84), (0, 7, 2, 1, 88), (7, 7, 2, 1, 92),
]


def key(text):
    return re.sub(r"[^A-Z0-9]+", "_", text.upper()).strip("_")


def touches(a, b):
    ai, aj, aw, ah = a[:4]
    bi, bj, bw, bh = b[:4]
    side_by_side = (ai + aw == bi or bi + bw == ai) and aj < bj + bh and bj < aj + ah
    stacked = (aj + ah == bj or bj + bh == aj) and ai < bi + bw and bi < ai + aw
    return side_by_side or stacked


def priced(value, house):
    return 0 if value == 0 else max(1, int(round(value * HOUSE_FACTOR[house - 1])))


def main():
    houses = json.loads(HOUSES.read_text(encoding="utf-8"))
    blocks, upgrades, extensions = [], [], []
    for house, data in enumerate(houses["Houses"], 1):
        for number, room in enumerate(data["Rooms"], 1):
            block_id = 100 * (house - 1) + number
            prefab = f"House{house}_Room{number:02}"
            blocks.append({"BlockId": block_id, "BlockNameKey": room["Name"], "DisplayKey": "ROOM_" + key(room["Name"]),
                           "Cost": 0 if block_id == 1 else priced(ROOM_COST[number], house), "PrefabName": prefab,
                           "HouseNum": house})
            contents = []
            for k, prop in enumerate(room["Props"]):
                name = prop[4] if len(prop) > 4 else prop[0]
                cost = FIRST_ITEM[number] * (1 + ITEM_STEP * k)
                contents.append((100 * block_id + 4 + k, prop[0], name, cost))
            contents.append((100 * block_id + 1, "Walls", "Walls", FIRST_ITEM[number] * WALLS_FACTOR))
            contents.append((100 * block_id + 2, "Floors", "Floors", FIRST_ITEM[number] * FLOORS_FACTOR))
            upgrades.append({"BlockId": block_id, "Contents": [
                {"UpgradeId": uid, "DescKey": "UPG_" + key(model), "StorageKey": "UPG_" + key(model),
                 "PropName": name, "Cost": priced(cost, house)} for uid, model, name, cost in contents]})
        for number, ext in enumerate(EXTENSIONS, 1):
            mi, mj, w, h, cost = ext
            extensions.append({
                "PropertyId": 100 * (house - 1) + number, "HouseNum": house, "Cost": priced(cost, house),
                "MinI": mi, "MinJ": mj, "Width": w, "Height": h,
                "Neighbors": [100 * (house - 1) + k for k, other in enumerate(EXTENSIONS, 1)
                              if other is not ext and touches(ext, other)],
                "Coordinates": [{"I": i, "J": j} for i in range(mi, mi + w) for j in range(mj, mj + h)]})
    write("BlockMaster.txt", {"Blocks": blocks})
    write("UpgradeMaster.txt", {"Blocks": upgrades})
    write("PropertyMaster.txt", {"Extensions": extensions})


def write(name, table):
    rows = next(iter(table.values()))
    text = '{"%s": [\n%s\n]}\n' % (next(iter(table)), ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows))
    (ROOT / "assets" / "MyHouse" / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
