# Small builders shared by the skeleton generators: a timeline key and a sprite attachment.

def key(t, **kw):
    return dict({"time": t}, **kw)


def att(sprite, rot, **kw):
    # Attachments name their sprite by id ("#torso") and turn it to lie along the bone.
    return dict({"sprite": "#" + sprite, "rotation": rot}, **kw)
