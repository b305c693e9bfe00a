import json
def dumps(obj, indent=0, width=110):
    one = json.dumps(obj, ensure_ascii=False)
    pad = " " * indent
    if len(one) + indent <= width or not isinstance(obj, (dict, list)):
        return one
    inner = " " * (indent + 2)
    if isinstance(obj, dict):
        items = [inner + json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 2, width).lstrip() for k, v in obj.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [inner + dumps(v, indent + 2, width).lstrip() for v in obj]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"
