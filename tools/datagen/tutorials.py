"""The tutorial records: "TutorialsMap" (the map's screens) and "Tutorials<h>" (the levels of hospital h),
with the English terms of every bubble. Steps name their wait kind, answer, action and position codes
by the numbers the game reads (game/tutorial); only the fields a step sets are written, the rest take
the game's defaults.

A new player is taught on the first map (first opening: Play, then the goal popup), in level 1 (a
patient to a bed, the doctor, the medicine shelf, the bed served) and on the win popup that follows.
"""
import json
import os

from tablegen import DATA_DIR, write

TERMS = os.path.join(os.path.dirname(DATA_DIR), "Localization", "Terms_English.json")
AREA = "TutorialGamePlay/"

# Answers (TypeClick), wait kinds, actions and position codes used below.
TAP_ANYWHERE, TAP_TARGET = 1, 2
WAIT_NONE, WAIT_IN_QUEUE, WAIT_OPEN_ORDER, WAIT_DOCTOR_ORDER, WAIT_LEFT_BED, WAIT_GOAL = 0, 37, 6, 19, 53, 65
ACT_NEXT, ACT_TAP_PATIENT, ACT_DOCTOR, ACT_SHELF, ACT_BED, ACT_PLAY, ACT_CONTINUE, ACT_GOAL = 21, 1, 2, 4, 3, 20, 108, 121
POS_PATIENT, POS_SHELF, POS_BED, POS_PLAY, POS_DOCTOR_SIGN, POS_CONTINUE = 1, 2, 15, 28, 72, 147
CIRCLE, ROUNDED = 1, 6
HAPPINESS_LEVEL = 8  # LevelUnlock_Event_Happines of the built-in version file
MARK_CIRCLE, MARK_HAND, MARK_SQUARE = 0, 2, 4

TERMS_EN = {
    "Tut_Welcome": "Welcome to your clinic! Patients are counting on you. Tap to go on.",
    "Tut_PressPlay": "Tap Play to open the clinic for its first day.",
    "Tut_Goal": "This is today's goal. Tap to start the day!",
    "Tut_TapPatient": "A patient is waiting. Tap them to lay them on a bed.",
    "Tut_TapDoctor": "The patient needs the doctor. Tap the doctor sign.",
    "Tut_TapShelf": "The doctor asks for medicine. Tap the shelf: the nurse fetches it.",
    "Tut_TapBed": "Now tap the bed: the nurse brings the medicine to the patient.",
    "Tut_WellDone": "Well done! Serve every patient to reach the day's goal.",
    "Tut_Continue": "You finished your first day! Tap Continue to go back to the map.",
    "Tut_MapNew_Level2DC_3": "A gift for a good start!",
    "Tut_Happiness": "Happiness tasks are open! Finish the day's three tasks for a chest of gems.",
    "Tut_Wardrobe": "The wardrobe is open! Tap it to dress your nurse.",
    "Tut_WearHair": "Try a new hairstyle: tap Wear.",
    "Tut_TabBody": "Now the uniforms.",
    "Tut_WearBody": "Tap Wear to put on this uniform.",
    "Tut_TabShoes": "Then the shoes.",
    "Tut_WearShoes": "Tap Wear for these shoes.",
    "Tut_TabAccessory": "And an accessory.",
    "Tut_WearAccessory": "Tap Wear to finish the look.",
    "Tut_WardrobeDone": "Lovely! Buy more outfits with gems to fill the collection.",
    "Tut_WardrobeClose": "Tap to go back to the map in your new look.",
}


def talk(key, x, y, kind=1, direction=1):
    return {"Type": kind, "direction": direction, "I2KeyConversation": AREA + key, "Vector2Pos": [x, y]}


def mark(template, code, follow=0, scale=(1, 1)):
    return {"idTarget": template, "numPos": follow, "Scale": list(scale), "Pos": code}


def step(sid, click, **fields):
    row = {"ID": sid, "TypeClick": click, "isBlock": True}
    row.update(fields)
    return row


def first_opening():
    return {"Level": 1, "TypeShow": 2, "KeySaveTut": "FirstTimeOpenGame", "ListTutorial": [
        step(1, TAP_ANYWHERE, idAction=ACT_NEXT, conversation=talk("Tut_Welcome", 0, -120)),
        step(2, TAP_TARGET, idAction=ACT_PLAY, numTypeTarget=CIRCLE,
             LstTarget=[mark(MARK_CIRCLE, POS_PLAY), mark(MARK_HAND, POS_PLAY)],
             conversation=talk("Tut_PressPlay", -200, 60)),
        step(3, TAP_ANYWHERE, typeWaitShowStep=WAIT_GOAL, timeWaitShowNextStep=0.6, idAction=ACT_GOAL, isBlur=True,
             conversation=talk("Tut_Goal", 0, -330)),
    ]}


def level_one():
    return {"Level": 1, "TypeShow": 1, "KeySaveTut": "GamePlay11", "ListTutorial": [
        # One scripted patient walks in; her order is the shelf's medicine.
        step(1, TAP_TARGET, TypeInitCus=1, IdOrder=1, typeWaitShowStep=WAIT_IN_QUEUE, idAction=ACT_TAP_PATIENT,
             numTypeTarget=CIRCLE, LstTarget=[mark(MARK_HAND, POS_PATIENT), mark(MARK_CIRCLE, POS_PATIENT, follow=1)],
             conversation=talk("Tut_TapPatient", 0, 300)),
        step(2, TAP_TARGET, typeWaitShowStep=WAIT_DOCTOR_ORDER, timeWaitShowStep=0.3, idAction=ACT_DOCTOR,
             numTypeTarget=CIRCLE, LstTarget=[mark(MARK_HAND, POS_DOCTOR_SIGN), mark(MARK_CIRCLE, POS_DOCTOR_SIGN)],
             conversation=talk("Tut_TapDoctor", 0, 300)),
        step(3, TAP_TARGET, typeWaitShowStep=WAIT_OPEN_ORDER, timeWaitShowStep=0.3, idAction=ACT_SHELF,
             numTypeTarget=CIRCLE, LstTarget=[mark(MARK_HAND, POS_SHELF), mark(MARK_CIRCLE, POS_SHELF)],
             conversation=talk("Tut_TapShelf", 0, -60)),
        step(4, TAP_TARGET, typeWaitShowStep=WAIT_NONE, timeWaitShowStep=0.2, idAction=ACT_BED,
             numTypeTarget=CIRCLE, LstTarget=[mark(MARK_HAND, POS_BED), mark(MARK_CIRCLE, POS_BED)],
             conversation=talk("Tut_TapBed", 0, -300)),
        step(5, TAP_ANYWHERE, typeWaitShowStep=WAIT_LEFT_BED, idAction=ACT_NEXT, isFinish=True,
             conversation=talk("Tut_WellDone", 0, 0)),
    ]}


def first_win():
    # Shown on the first level's win popup, when the player's level has become 2.
    return {"Level": 2, "TypeShow": 253, "KeySaveTut": "GamePlayWin1", "ListTutorial": [
        step(1, TAP_TARGET, typeWaitShowStep=WAIT_NONE, timeWaitShowStep=1.2, idAction=ACT_CONTINUE,
             numTypeTarget=ROUNDED, LstTarget=[mark(MARK_SQUARE, POS_CONTINUE), mark(MARK_HAND, POS_CONTINUE)],
             conversation=talk("Tut_Continue", 560, 150)),
    ]}


def happiness_opening(level):
    # Its key is the flag the map's happiness button waits for before it shows its notice dot.
    return {"Level": level, "TypeShow": 1, "KeySaveTut": "happinesss", "ListTutorial": [
        step(1, TAP_ANYWHERE, idAction=ACT_NEXT, conversation=talk("Tut_Happiness", 0, -120)),
    ]}


# The wardrobe tour, once the wardrobe opens (level 8): its button, then Wear of item 1 in each tab.
ACT_OPEN_WARDROBE, ACT_WEAR_HEAD, ACT_WEAR_CLOSE, ACT_MODEL_BACK = 39, 90, 97, 117
LAYER_MODEL = 4
POS_WARDROBE, POS_WEAR_HEAD = 51, 116
WAIT_WARDROBE_OPEN = 7


def wardrobe_tour():
    def target(code):
        return dict(numTypeTarget=ROUNDED, LstTarget=[mark(MARK_SQUARE, code), mark(MARK_HAND, code)])
    steps = [step(1, TAP_TARGET, idAction=ACT_OPEN_WARDROBE, conversation=talk("Tut_Wardrobe", 0, 0),
                  **target(POS_WARDROBE))]
    keys = ["Tut_WearHair", "Tut_TabBody", "Tut_WearBody", "Tut_TabShoes", "Tut_WearShoes", "Tut_TabAccessory",
            "Tut_WearAccessory"]
    for n, key in enumerate(keys):
        fields = dict(typeWaitShowStep=WAIT_WARDROBE_OPEN, timeWaitShowStep=0.6) if n == 0 else {}
        steps.append(step(n + 2, TAP_TARGET, idAction=ACT_WEAR_HEAD + n, conversation=talk(key, 300, -300),
                          LayerCanvas=LAYER_MODEL, **target(POS_WEAR_HEAD + n), **fields))
    # The model goes back to the popups' layer before the wardrobe closes.
    steps.append(step(9, TAP_ANYWHERE, idAction=ACT_MODEL_BACK, conversation=talk("Tut_WardrobeDone", 300, -300)))
    steps.append(step(10, TAP_ANYWHERE, idAction=ACT_WEAR_CLOSE, isFinish=True,
                      conversation=talk("Tut_WardrobeClose", 300, -300)))
    return {"Level": 8, "TypeShow": 21, "KeySaveTut": "TutorialFashion", "ListTutorial": steps}


def write_terms():
    with open(TERMS, encoding="utf-8") as f:
        terms = json.load(f)
    for key, text in TERMS_EN.items():
        terms[AREA + key] = text
    with open(TERMS, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(terms.items())), f, ensure_ascii=False, indent=2)
        f.write("\n")


def write_tutorial_tables(hospitals=7):
    names = [write("TutorialsMap", [first_opening(), happiness_opening(HAPPINESS_LEVEL), wardrobe_tour()])]
    for h in range(1, hospitals + 1):
        names.append(write("Tutorials%d" % h, [level_one(), first_win()] if h == 1 else []))
    write_terms()
    return names
