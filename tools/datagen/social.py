"""The team chat's tables: the sticker sets of the picker ("EmojiConfig") and the word lists of the chat's
filter ("WordFilter" names the lists, "WordFilter_<name>" holds each one's words, written plainly: the
filter also catches them spelt with look-alike characters)."""
from tablegen import write

# Sticker sets: category -> how many stickers it holds (ids 1..n, drawn under Social/stickers/).
STICKER_SETS = {1: 8, 2: 8, 3: 8}

WORD_LISTS = {
    "English": ["arse", "arsehole", "ass", "asshole", "bastard", "bitch", "bitches", "bollocks", "bullshit",
                "crap", "cunt", "damn", "dick", "dickhead", "dumbass", "fag", "faggot", "fuck", "fucked",
                "fucker", "fucking", "goddamn", "jackass", "motherfucker", "nigger", "piss", "pissed", "prick",
                "pussy", "retard", "shit", "shitty", "slut", "twat", "wanker", "whore"],
    "Spanish": ["cabron", "cabrona", "gilipollas", "hijoputa", "joder", "mierda", "pendejo", "puta",
                "puto"],
    "French": ["connard", "connasse", "encule", "merde", "putain", "salope"],
}


def write_social_tables():
    names = [write("EmojiConfig", {str(cate): [{"ID": i, "Category": cate} for i in range(1, n + 1)]
                                   for cate, n in STICKER_SETS.items()})]
    names.append(write("WordFilter", {"Sources": list(WORD_LISTS)}))
    for name, words in WORD_LISTS.items():
        names.append(write("WordFilter_" + name, {"Words": sorted(words)}))
    write_terms()
    return names


TERMS = {
    "Social/CHAT_TIME": "Wait {[TIME]}s",
    "Social/Social1": "Ask lives",
    "Social/Social2": "Ask coins",
    "Social/ASK_HEART_TIME": "Lives {[TIME]}",
    "Social/ASK_COINS_TIME": "Coins {[TIME]}",
    "Social/SPEEDUP_HEART_TIME": "Speed up {[TIME]}",
    "Social/SPEEDUP_COINS_TIME": "Speed up {[TIME]}",
    "Social/SpeedUp_Ads1": "Watch an ad",
    "Social/SpeedUp_Ads2": "Watch an ad",
    "Social/SpeedUp_Content1": "Ask your team for coins sooner: an ad cuts the wait, gems end it now.",
    "Social/SpeedUp_Content2": "Watch an ad to ask your team for lives again right away.",
    "Social/request_is_expried": "This request has expired.",
    "Social/Enter_team": "Team name",
    "Social/Enter_text": "Description",
    "Social/Type1": "Open",
    "Social/Type2": "By request",
    "Social/Team_points": "Points",
    "Social/Team_type": "Type",
    "Social/Request_Level": "Level",
    "Social/Content_teampoint": "Team points are the levels all members have passed together.",
    "Social/Yes": "Yes",
    "Social/Remove_Content": "Remove this member from the team?",
    "Social/Assign_target": "Make this member the team leader? Type Yes to confirm.",
    "Social/Leave_Notice": "You are the last member: leaving closes the team. Leave?",
    "Social/LeaveTeam1": "You lead this team. Leave it to the other members?",
    "Social/LeaveTeam2": "Leave this team?",
}


def write_terms():
    """The chat's and the speed-up's texts, added to the English terms (kept sorted)."""
    import json
    import os
    from tablegen import DATA_DIR
    path = os.path.join(os.path.dirname(DATA_DIR), "Localization", "Terms_English.json")
    with open(path, encoding="utf-8") as f:
        terms = json.load(f)
    for key, text in TERMS.items():
        terms.setdefault(key, text)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(terms.items())), f, ensure_ascii=False, indent=2)
        f.write("\n")
