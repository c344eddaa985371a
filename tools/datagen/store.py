"""The sandbox store's product file: every product of "IAPPrice" at its dollar price, so the desktop
build's purchases show the prices the revenue reports use."""
import json
import os

from economy import PRICES
from tablegen import DATA_DIR

ENGINE_DIR = os.path.normpath(os.path.join(DATA_DIR, "..", "Engine"))


def write_sandbox_products():
    products = {pid: {"price": price, "currency": "USD"} for pid, price in PRICES.items()}
    os.makedirs(ENGINE_DIR, exist_ok=True)
    body = ",\n".join("  " + json.dumps(k) + ": " + json.dumps(v) for k, v in products.items())
    with open(os.path.join(ENGINE_DIR, "SandboxProducts.json"), "w", encoding="utf-8") as f:
        f.write("{\n" + body + "\n}\n")
    return ["Engine/SandboxProducts"]
