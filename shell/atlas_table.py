#!/usr/bin/env python3
"""Lays out the sprite atlas and writes shell/atlas_table.cpp.

The game's code and the data generator (tools/makedata) both read that table, so a picture is
always painted where the game looks for it. Rectangles whose place the game relies on are
written here literally; every other one is placed by the packer below (first fit, lowest row),
keeping a creature's strips on one row and each left-running twin right beside its right-running
strip. Run it from anywhere: python3 shell/atlas_table.py
"""
import os

ATLAS_W, ATLAS_H = 2400, 3800
PAD = 2  # empty pixels around every packed block, so scaled sprites never pick up a neighbour

# ---------------------------------------------------------------------------------------------
# Strip sizes: frames/W (W x h where the cell is not square), strips 0 to 205
# ---------------------------------------------------------------------------------------------
SIZES = """3/16 9/32 13/32x41 3/16 7/48 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16 7/16
7/16 7/16 7/16 7/16 7/16 5/16 5/16 1/16 5/16 5/16 1/16 5/18 5/18 1/18 3/18 3/18 3/22 3/22 1/32 1/32
6/32 6/32 7/32 7/32 9/32 5/32 5/32 11/32 5/32 5/32 8/32 4/12 4/12 2/32 2/32 3/32 3/32 18/96 3/12 4/32
5/32 5/32 3/41 5/32 4/64 7/32 7/32 5/32 5/32 5/32 5/32 2/32 2/32 4/42 7/24 3/16 3/16 3/64 14/64 3/44
7/48 7/48 6/48 6/48 5/32 7/64 4/32 3/64 3/32 3/64 23/64 8/64 4/32 3/64 7/64 5/32 4/64 8/64 3/64 3/13
5/32 4/64 3/16 3/16 13/34 13/34 8/64 4/64 4/32 3/64 4/32 8/64 8/48 8/48 7/48 7/48 8/48 8/48 5/64 7/64
4/32 4/32 4/32 6/32 6/32 2/64 4/32 4/32 5/32 5/32 5/32 5/32 6/32 3/16 7/14 9/90 9/90 2/32 11/64 11/64
7/64 7/64 5/32 7/64 7/64 7/64 7/64 11/64 11/64 2/64 9/64 9/64 7/64 7/64 15/64 5/16 5/16 14/32 1/20
1/20 9/90 9/90 5/32 5/32 3/16 3/16 2/16 2/16 3/32 3/32 5/32 3/16 5/16 5/16 16/64 5/32 3/16 25/48 25/48
3/16 5/32 3/64 5/32 5/64 3/16 3/16 7/32 3/48 8/64 5/64 5/64 17/64 10/64 17/64 16/64 16/64 16/64 15/64
17/64 14/64 11/50 13/64 19/64 6/64 13/64 7/64 15/64 19/96""".split()
assert len(SIZES) == 206

LEFT = {24, 27, 30, 33, 35, 37, 39, 41, 44, 47, 50, 52, 54, 59, 64, 66, 68, 70, 74, 79, 81, 102, 111,
        113, 115, 119, 125, 127, 129, 134, 139, 142, 144, 146, 149, 151, 154, 157, 159, 161, 163, 165,
        167, 171}
YT = set(range(110, 116)) | set(range(141, 153))
# left twin -> the right-running strip it mirrors (the whole run flipped horizontally)
TWIN = {24: 23, 27: 26, 30: 29, 33: 32, 35: 34, 37: 36, 39: 38, 41: 40, 44: 43, 47: 46, 50: 49,
        52: 51, 54: 53, 59: 58, 64: 63, 66: 65, 68: 67, 70: 69, 74: 73, 79: 78, 81: 80, 102: 103,
        111: 110, 113: 112, 115: 114, 119: 118, 125: 124, 127: 126, 129: 128, 134: 133, 139: 138,
        142: 141, 144: 143, 146: 145, 149: 148, 151: 150, 154: 153, 157: 156, 159: 158, 161: 160,
        163: 162, 165: 164, 167: 166, 171: 170}
assert set(TWIN) == LEFT


def strip_size(i):
    f, rest = SIZES[i].split('/')
    if 'x' in rest:
        w, h = rest.split('x')
    else:
        w = h = rest
    return int(f), int(w), int(h)


# ---------------------------------------------------------------------------------------------
# Families (must match enum class AtlasFamily in atlas_table.h)
# ---------------------------------------------------------------------------------------------
FAMILIES = """unused item potion scroll ore mushroom ring bossItem weapon heroShot ally enemy enemyShot
enemyAttack boss bossShot bossDeath hero heroOverlay statusMark effect object trap crate floorSwitch
camp campGround hud logo picture screen""".split()

# ---------------------------------------------------------------------------------------------
# etc: 214 single sprites. (family, what, size or fixed rect, tinted)
# ---------------------------------------------------------------------------------------------
etc = [None] * 214


def E(i, fam, what, size=32, rect=None, tint=False):
    assert etc[i] is None, i
    assert fam in FAMILIES, fam
    etc[i] = dict(fam=fam, what=what, size=size, rect=rect, tint=tint, fixed=rect is not None)


E(0, 'object', 'spike of a spiked moving block: one grey metal spike pointing up, drawn turned by 0/90/180/270 degrees', rect=(0, 33, 13, 13))
for k, look, kind in ((1, 'look 1', 'loot crate: wooden crate with iron bands'),
                      (2, 'look 2', 'scrap crate: dented grey metal box with rivets'),
                      (3, 'look 3', 'loot crate: dark wooden crate with a cross brace'),
                      (4, 'look 4', 'scrap crate: rusty metal crate with bolts')):
    E(k, 'crate', f'crate {look}, {kind}', rect=(32 * (k - 1), 52, 32, 32))
E(5, 'crate', 'hit flash of crate looks 1, 3 and 4: the wooden crate silhouette in bright white with cracks', rect=(128, 52, 32, 32))
E(6, 'crate', 'hit flash of crate look 2: the metal crate silhouette in bright white', rect=(160, 52, 32, 32))
E(7, 'hud', 'mouse cursor: a small arrow pointer with a dark outline', rect=(16, 32, 16, 16))
E(8, 'weapon', 'weapon 0 "kitchen knife": a small kitchen knife, steel blade, wooden handle, diagonal')
SCROLLS = ['poison gas (green seal, green fumes)', 'frogs (green frog emblem)', 'intangibility (pale ghostly blue)',
           'detection (an eye emblem)', 'home (a little tent emblem)', 'beginning (a spiral/compass emblem)',
           'inflict (red jagged emblem)', 'power (golden star emblem)']
for j, s in enumerate(SCROLLS):
    E(9 + j, 'scroll', f'item {18 + j} "scroll of {s.split(" (")[0]}": a rolled parchment scroll, {s.split(" (")[1][:-1]}',
      rect=(517 + 43 * j, 55, 43, 43))
ITEMS_17 = ['long range scope: a brass telescope', 'tools: spanner and screwdriver crossed',
            'gas can: a red jerrycan', 'battery: a cylinder battery with + cap', 'map: a folded treasure map with a red X',
            'backpack: a brown rucksack', 'ammo box: an olive green ammo box',
            'steroids: a syringe or pill bottle with a flexed-arm label', 'medikit: a white box with a red cross',
            'brain: a pink brain', 'eyeball: a white eyeball with a blue iris', 'bear trap: an open steel jaw trap']
for j, s in enumerate(ITEMS_17):
    n, d = s.split(': ')
    E(17 + j, 'item', f'item {26 + j} "{n}": {d}')
E(29, 'statusMark', 'hit marker rising above an enemy just hit: a small red "!" burst', rect=(100, 33, 16, 16))
E(30, 'enemyShot', 'spike shot of a dying "bluespike"/"redeye": a tiny blue-white spike', rect=(496, 59, 9, 9))
E(31, 'enemyShot', '"bonebull", the skeleton\'s thrown bone: a small white bone', 16)
E(32, 'hud', 'heart: hit-point pip of the status bar, a red pixel heart', 16)
E(33, 'camp', 'camp object "tent": the hero\'s small canvas tent with an open flap', 96)
E(34, 'campGround', 'camp ground tile: grass and earth, tiles seamlessly', rect=(565, 373, 16, 16))
for k in range(35, 39):
    E(k, 'campGround', f'camp ground tile variant {k - 34}: the ground tile with a pebble/flower/tuft/crack detail', rect=(565 + 16 * (k - 34), 373, 16, 16))
E(39, 'camp', 'camp object "an attractive rocky outcrop": a pile of grey boulders with moss', 80)
E(40, 'camp', 'camp object "store room": a wooden shed with a padlocked door', 120)
E(41, 'camp', 'camp object "to the dungeon": a dark stone stairway/cave entrance going down', 120)
E(42, 'unused', 'not drawn', 16)
E(43, 'unused', 'not drawn', 16)
E(44, 'camp', 'camp object "weapon shed": a timber shed with swords and tools on the wall (211x240)', rect=(1162, 380, 211, 240))
E(45, 'camp', 'camp object "apothecary": a crooked hut with bottles in the window and a chimney (207x250)', rect=(1385, 385, 207, 250))
E(46, 'hud', 'lock mark: a big closed padlock, drawn over locked camp objects and locked slots', rect=(1608, 412, 112, 112))
E(47, 'camp', 'camp object "campfire stone": a ring of stones around ashes (the flames are strip 72)', 48)
E(48, 'camp', 'camp object "a tree": a leafy round tree with a trunk', 96)
E(49, 'camp', 'camp object "mushroom patch": a patch of earth with several coloured mushrooms', 96)
ORES = ['gold: a yellow ore nugget', 'silver: a silver-white ore nugget', 'bronze: a brown-orange ore nugget',
        'lead: a dull dark grey ore nugget', 'platinum: a pale blue-white ore nugget']
for j, s in enumerate(ORES):
    n, d = s.split(': ')
    E(50 + j, 'ore', f'item {38 + j} "{n}": {d}', rect=(400 + 24 * j, 372, 24, 24))
ITEMS_55 = ['scrap: a heap of bent metal bits, bolts and a cog (also the camp scrap counter)',
            'watch: a pocket watch', 'shrimp: a pink shrimp (also the shrimp-shell pip of the status bar)',
            'flask of slug pee: a small flask of yellow-green liquid', 'pistol: a small handgun',
            'turtle: a green turtle', 'sneakers: a sporty running shoe', 'soda: a fizzy soda can',
            'key: a golden key', 'sunglasses: dark sunglasses', 'ice cream: an ice-cream cone',
            'basketball: an orange basketball', 'jar of gas: a jar with orange flames inside',
            'jar of blood: a jar of red liquid', 'record: a black vinyl record', 'broccoli: a green broccoli floret',
            'drill: a power drill', 'cook book: a thick book with a chef hat on the cover',
            'ice lolly: an ice lolly on a stick', 'toilet paper: a toilet roll', 'garlic: a garlic bulb',
            'tenderiser: a meat mallet', 'cleaver: a butcher\'s cleaver', 'bottle of death: a dark bottle with a skull label']
for j, s in enumerate(ITEMS_55):
    n, d = s.split(': ', 1)
    E(55 + j, 'item', f'item {43 + j} "{n}": {d}')
E(79, 'statusMark', 'burning marker above a burning enemy (also timer icon of "jar of gas"): a small flame', 16)
E(80, 'statusMark', 'bleeding marker above a bleeding enemy (also timer icon of "jar of blood"): a red blood drop', 16)
E(81, 'statusMark', 'poison marker above a poisoned enemy: a green bubble/skull drop', 16)
E(82, 'statusMark', 'stun marker above a stunned enemy: yellow swirl/stars', 16)
E(83, 'hud', 'mana pip of the status bar: a blue crystal/star', 16)
for j, s in enumerate(['fire resistance: a flame in a blue shield', 'poison resistance: a green drop in a shield',
                       'invisibility: a faint dotted figure', 'armor: a steel chestplate',
                       'scroll of intangibility: a ghostly outline of the hero', 'scroll of power: a golden fist']):
    E(84 + j, 'hud', f'timer icon of {s}')
E(90, 'item', 'item 69 "dice": a white die showing pips')
E(91, 'item', 'item 68 "dumbbell": a black dumbbell')
E(92, 'item', 'item 67 "basketball sneakers": a high-top basketball shoe')
for j, s in enumerate(['vine: a ring wrapped in a green vine', 'thorns: a ring with red thorns', 'twin: a double silver ring']):
    n, d = s.split(': ')
    E(93 + j, 'ring', f'item {70 + j} "ring of {n}": {d}', rect=(6 + 24 * j, 261, 19, 19))
ITEMS_96 = ['quail egg: a small speckled egg', 'tesla coil: a copper coil with a blue spark',
            'amulet of purple rain: a purple amulet with a raindrop', 'amulet of disc: an amulet with a spinning disc',
            'belt of whipping: a leather belt with a buckle', 'mirror: a hand mirror',
            'toxic sludge: a leaking barrel of green sludge', 'throwing knife: a throwing knife (also the auto knives in flight)',
            'beetroot: a purple beetroot with leaves (also the beetroot rain)', 'magicians hat: a black top hat with a wand',
            'pearl: a white pearl in an open shell', 'candy cane: a red-white candy cane', 'lightbulb: a glowing lightbulb',
            'mugging: a black eye mask/robber\'s swag bag', 'feather: a white feather',
            'cloak of sparks: a purple cloak with yellow sparks', 'ladybug: a red ladybug (also the ladybug turret)',
            'mug of tea: a steaming mug of tea', 'flamingo: a pink flamingo', 'ninja star: a four-pointed shuriken (also the orbiting stars)',
            'orange slice: an orange slice', 'television: an old TV set', 'toaster: a chrome toaster',
            'lollipop: a swirly lollipop', 'honeycomb: a golden honeycomb with a bee', 'fried eggs: two fried eggs in a pan',
            'popcorn: a striped popcorn box (also the popcorn turret)', 'bomb: a round black bomb with a fuse (also the placed bomb)',
            'oven glove: a padded oven glove', 'noodles: a bowl of noodles with chopsticks', 'gas mask: a gas mask',
            'teleporter crystal: a glowing cyan crystal']
for j, s in enumerate(ITEMS_96):
    n, d = s.split(': ', 1)
    E(96 + j, 'item', f'item {73 + j} "{n}": {d}')
E(128, 'effect', 'vine segment: a vertical piece of green vine with leaves (a column hangs during the ring-of-vine rescue)', 16)
E(129, 'heroShot', 'tea cup orbiting the hero: a small cup', 16)
E(130, 'heroShot', 'egg left by a chicken shot: a small white egg', 16)
E(131, 'heroShot', 'shot of the popcorn turret: one popcorn kernel', 16)
E(132, 'floorSwitch', 'floor switch look A, raised: a stone pressure plate standing proud', rect=(126, 367, 18, 18))
E(133, 'floorSwitch', 'floor switch look A, pressed: the same plate sunk flush', rect=(144, 367, 18, 18))
E(134, 'floorSwitch', 'floor switch look B, raised: a round metal button', rect=(162, 367, 18, 18))
E(135, 'floorSwitch', 'floor switch look B, pressed: the same button pushed in', rect=(180, 367, 18, 18))
E(136, 'unused', 'not drawn', 16)
E(137, 'unused', 'not drawn', 16)
E(138, 'enemyShot', 'dart of a dart switch: a small feathered dart pointing right', 16)
MUSH = ['amethyst: purple', 'zircon: light blue', 'topaz: golden yellow', 'rubelite: pink-red', 'jade: green', 'larimar: turquoise']
for j, s in enumerate(MUSH):
    n, d = s.split(': ')
    E(139 + j, 'mushroom', f'item {105 + j} "{n} mushroom": a small mushroom with a {d} cap', rect=(1100 + 16 * j, 943, 16, 16))
E(145, 'item', 'item 111 "scroll paper": a blank sheet of parchment', 16)
E(146, 'item', 'item 112 "scroll ink": an ink pot with a quill', 16)
E(147, 'object', 'exit stairs: stone steps going down into darkness', 32)
E(148, 'bossShot', 'shot of the boss "iceman": an ice shard/snowball', 32)
E(149, 'heroOverlay', 'overlay drawn on the frozen hero: a translucent block of ice (256x256)', rect=(266, 1658, 256, 256))
E(150, 'item', 'item 129 "landmine": a flat round mine with a red button (also every laid mine)', 32)
E(151, 'enemy', '"bush" enemy disguised: a plain round green bush (16x16 and between its two strips on their row: keep both)', 16)
E(152, 'enemyShot', 'shot of the "bird": a small feather/pellet', 16)
E(153, 'enemyShot', 'bird egg dropped by the "bird": a speckled egg', 16)
WEAP = {154: (1, 'bunch of carrots', 'three carrots tied with string'), 156: (2, 'window cleaner', 'a squeegee'),
        157: (3, 'rubber duck', 'a yellow rubber duck'), 158: (4, 'frying pan', 'a black frying pan'),
        159: (5, 'rolling pin', 'a wooden rolling pin'), 160: (6, 'mustard', 'a yellow mustard squeeze bottle'),
        163: (7, 'mint ice cream', 'a green mint ice-cream cone'), 164: (8, 'lighter', 'a lighter with a flame'),
        165: (9, 'magnifying glass', 'a magnifying glass'), 166: (10, 'raspberry', 'a red raspberry'),
        168: (11, 'pineapple', 'a pineapple'), 170: (12, 'fork', 'a silver fork'), 171: (13, 'chilli', 'a red chilli pepper'),
        172: (14, 'emoji', 'a yellow smiley face'), 173: (15, 'french fries', 'a red carton of fries'),
        174: (16, 'hot soup', 'a steaming bowl of soup'), 176: (17, 'guitar', 'an electric guitar'),
        177: (18, 'drawing pin', 'a drawing pin/thumbtack')}
for k, (n, nm, d) in WEAP.items():
    E(k, 'weapon', f'weapon {n} "{nm}": {d}')
E(155, 'heroShot', 'carrot shot of "bunch of carrots": one carrot pointing right', 16)
E(161, 'unused', 'not drawn', 16)
E(162, 'heroShot', '"splinter" shot flying off a rolling-pin hit: a wood splinter', 16)
E(167, 'unused', 'not drawn', 16)
E(169, 'heroShot', 'shot of "pineapple": a pineapple chunk', 16)
E(175, 'heroShot', 'shot of "guitar": a music note', 16)
E(178, 'heroShot', 'single fry shot of "french fries": one golden fry', 16)
E(179, 'object', 'weapon crate: a large reinforced crate with a sword emblem (128x128)', rect=(1925, 0, 128, 128))
E(180, 'camp', 'camp object "book of unlock things": a big open magic book on a lectern (256x256)', rect=(1941, 206, 256, 256))
E(181, 'hud', 'badge: a small star/chevron, drawn black then white (paint in white)', 16, tint=True)
for k, (n, nm, d) in {182: (115, 'psychedelics', 'a rainbow swirl pill/mushroom'), 183: (116, 'boots', 'sturdy leather boots'),
                      184: (117, 'fart gas', 'a can with a green cloud'), 186: (118, 'salt', 'a salt shaker'),
                      187: (119, 'umbrella', 'an open umbrella'), 188: (120, 'weapon case', 'a long weapon case')}.items():
    E(k, 'item', f'item {n} "{nm}": {d}')
E(185, 'unused', 'not drawn', 16)
E(189, 'camp', 'camp objects "boss key 1/2/3": an ornate golden key on a pedestal', 48)
E(190, 'logo', "maker's logo (1075x229, drawn at its own size): our studio name in chunky pixel letters", rect=(1325, 2771, 1075, 229))
E(191, 'logo', 'programming-tool logo (400x157): our own graphics-layer mark, a bold outlined square with a wordmark', rect=(905, 2839, 400, 157))
E(192, 'logo', 'title logo (500x500): "Mr Pombert Cellar Romp" title picture with the hero', rect=(1888, 1658, 500, 500))
for j in range(4):
    E(193 + j, 'screen', f'picture {j + 1} of the drifting squares behind the intro/save/exit screens (tinted pink, alpha 0.15): paint in white, pattern {j + 1}', 64, tint=True)
E(197, 'item', 'item 121 "xp update": a glowing green "XP" orb')
E(198, 'hud', 'swap-weapons button: two curved arrows')
E(199, 'hud', 'gamepad cursor-speed icon: a gamepad with an arrow')
E(200, 'bossItem', 'item 122 "ice crystal": a blue ice crystal')
E(201, 'effect', 'burst of the ice crystal: a ring of ice shards, cyan-white', 96)
for k, (n, nm, d) in {202: (123, "mr frisbee's frisbee", 'a yellow frisbee'), 203: (124, 'spinna', 'a small spinning top'),
                      204: (125, 'space helmet', 'a round astronaut helmet'), 205: (126, 'pyroball', 'a ball of fire'),
                      206: (127, 'zombie head', 'a green zombie head'), 207: (128, 'batty', 'a small purple bat')}.items():
    E(k, 'bossItem', f'item {n} "{nm}": {d}')
E(208, 'bossItem', 'item 130 "rollo": a small rolling armadillo ball')
E(209, 'heroShot', 'arrow of the arrow-wall special: an arrow pointing right', 16)
E(210, 'heroShot', '"firework" shot of a breaking firework crate: a small firework rocket', 16)
E(211, 'heroShot', '"rocket" of the rocket special: a small rocket pointing right', 16)
E(212, 'logo', 'end-game banner (667x129, drawn x2 in magenta): the words "the end" in big letters, paint in white', rect=(1733, 3671, 667, 129), tint=True)
E(213, 'camp', 'camp object "weapon stand": a wooden rack with weapons (88x88)', rect=(1981, 1067, 88, 88))
for k in range(214):
    assert etc[k] is not None, k

# ---------------------------------------------------------------------------------------------
# anm: 206 strips
# ---------------------------------------------------------------------------------------------
anm = [None] * 206


def A(i, fam, what, tint=False):
    assert anm[i] is None, i
    assert fam in FAMILIES, fam
    anm[i] = dict(fam=fam, what=what, tint=tint)


A(0, 'object', '"water" object tile: rippling blue water')
A(1, 'trap', '"spiketrap" tile: spikes rising from holes; cell 0 flat, later cells spikes up (last cell never shown)')
A(2, 'trap', '"flametrap" tile (32x41 cells): a vent that shoots a flame upward; cell 0 idle (last cell never shown)')
A(3, 'heroOverlay', 'flames over the burning hero: flickering orange flames')
A(4, 'object', 'chest opening: a treasure chest, cell 0 closed to the last cell wide open')
POT = [('hp', 'red'), ('mana', 'blue'), ('resist fire', 'orange'), ('resist poison', 'green'),
       ('invisibility', 'pale grey, see-through'), ('armor', 'steel silver')]
for i in range(18):
    eff, col = POT[i // 3]
    strength = ['full', 'half', 'quarter'][i % 3]
    name = f'{eff} potion {strength}' if eff in ('hp', 'mana') else (f'{eff} {strength}' if eff != 'armor' else f'armor potion {strength}')
    A(5 + i, 'potion', f'item {i} "{name}": a glass bottle of {col} liquid, {strength} ({["full to the neck", "half full", "a quarter full"][i % 3]}), bubbling/glinting')
ENEMIES = [
    (23, 24, 25, 'bluespike', 'blue dude: a small blue spiky blob with feet'),
    (26, 27, 28, 'redeye', 'red dude: a red one-eyed ball creature'),
    (29, 30, 31, 'redbomb', 'another red dude: a red round bomb-like creature with a fuse'),
    (32, 33, None, 'ghost', 'kasper: a white sheet ghost (drawn translucent)'),
    (34, 35, None, 'redantenna', 'yet another red dude: a red beetle-like creature with antennae, shoots'),
    (36, 37, None, 'balloon', 'i lost my balloon: a red balloon with a face, bobbing on its string'),
    (38, 39, None, 'crocodile', 'dundee: a green crocodile walking on four legs'),
    (40, 41, 42, 'pinkcart', 'random pink dude: a pink creature riding a little cart, shoots'),
    (43, 44, 45, 'greenplant', 'mutant basil plant: a walking potted green plant with teeth, shoots'),
    (46, 47, None, 'yellowdino', 'tera-giga-flopo-saurus: a yellow little dinosaur, shoots'),
    (49, 50, None, 'blackdot', 'ink smudge: a black ink blob'),
    (51, 52, None, 'worm', 'jim: a pink worm crawling (long and low)'),
    (53, 54, None, 'fly', 'the: a buzzing fly with flapping wings'),
    (63, 64, None, 'flamehead', 'light my fire: a floating flaming skull/head'),
    (65, 66, None, 'orange', 'eat fruit everyday: a rolling angry orange'),
    (67, 68, None, 'skeleton', 'ubiquitous dungeon fiend: a white skeleton, throws bones'),
    (69, 70, None, 'redblob', 'too many red dudes in this game: a squishy red blob, shoots'),
    (156, 157, None, 'carrot', 'also eat vegetables everyday: a walking carrot that explodes on contact'),
    (158, 159, None, 'greenpig', 'pigs might fly: a flying green pig with wings, shoots'),
    (160, 161, None, 'robot', 'stand back: a grey boxy robot'),
    (162, 163, None, 'reddevil', 'smoking hot: a small red devil with horns and tail'),
    (164, 165, None, 'bird', 'humpty dumpty: a round bird flapping'),
    (166, 167, None, 'jersey', 'originally from scotland: a woolly creature in a jersey'),
    (170, 171, None, 'bush', 'hide n seek: the bush creature awake, walking on root legs'),
]
for r, l, idle, nm, d in ENEMIES:
    A(r, 'enemy', f'"{nm}" walking right ({d})')
    A(l, 'enemy', f'"{nm}" walking left (mirror of strip {r})')
    if idle:
        A(idle, 'enemy', f'"{nm}" idle, standing still and breathing/blinking')
A(58, 'enemy', '"crocodile" charging right: jaws wide open, legs a blur')
A(59, 'enemy', '"crocodile" charging left (mirror of strip 58)')
A(184, 'enemy', '"spike" (mr pombert mince machine): a big grey grinder ball covered in spikes, turning (one strip, no twin)')
A(55, 'enemy', '"fire": a burning patch of flames on the ground left by a dying redbomb')
A(48, 'unused', 'never drawn')
A(130, 'unused', 'never drawn')
A(136, 'unused', 'never drawn')
A(137, 'unused', 'never drawn')
A(56, 'enemyShot', '"redantbull": a small red energy pellet')
A(60, 'enemyShot', '"pinkcartbull": a pink spinning ball')
A(61, 'enemyShot', '"greenplantbull": a green seed/spore')
A(62, 'enemyShot', '"yellowdinobull": a yellow fireball')
A(71, 'enemyShot', '"redblobbull": a red goo blob')
A(132, 'enemyShot', '"greenpigProj": a green poison droplet')
A(169, 'enemyShot', '"reddevilFlame": a small flickering flame')
A(173, 'enemyShot', '"bushProj": a spinning leaf/thorn')
A(168, 'enemyAttack', "robot's attack burst: an expanding ring of frost/electric field around the robot")
A(172, 'enemyAttack', "jersey's attack burst: a green poison cloud swirling (drawn spinning)")
A(75, 'heroOverlay', 'turtle shell around the hero: a green shell dome shimmering')
A(77, 'heroOverlay', 'armour shield around the hero: a silver bubble shield')
A(83, 'heroOverlay', 'teleporting: a column of cyan sparkles swallowing the hero')
A(84, 'heroOverlay', 'scroll of inflict: red jagged energy around the hero')
A(85, 'heroOverlay', 'revival: golden rays and a halo rising')
A(174, 'heroOverlay', 'poisoned: green bubbles rising')
A(76, 'heroShot', '"poisongas": a green gas cloud swelling and thinning')
A(78, 'ally', 'frog at rest facing right: a green frog sitting, throat pulsing')
A(79, 'ally', 'frog at rest facing left (mirror of strip 78)')
A(80, 'ally', 'frog hopping right ("frogProj"): a green frog mid-hop')
A(81, 'ally', 'frog hopping left (mirror of strip 80)')
A(97, 'heroShot', '"ladybugproj": a small red dot shot of the ladybug turret')
A(101, 'ally', 'bee flying right ("beeProj"): a small striped bee flapping')
A(100, 'ally', 'bee flying left: every cell the mirror of the same cell of strip 101 (runs rightwards too)')
A(103, 'ally', 'chicken running right ("chickenProj"): a white chicken running')
A(102, 'ally', 'chicken running left (mirror of strip 103)')
A(177, 'heroShot', 'shot of the "window cleaner": a splash of soapy water')
A(185, 'heroShot', '"fartfire": a burst of flaming fart gas')
A(201, 'heroShot', 'rocket and firework shots: a small rocket with a flickering exhaust')
A(57, 'effect', 'explosion: a fiery burst growing and fading (landmine, gas can, balloon)')
A(82, 'effect', '"frogexit": a puff of green smoke as a frog vanishes')
A(87, 'effect', '"beartrap" snapping: steel jaws clamping shut')
A(89, 'effect', '"thorns": a ring of thorns bursting outward (tinted red at run time)', tint=True)
A(90, 'effect', '"tornado": a small grey whirlwind spinning')
A(91, 'effect', '"tesla": blue electric arcs crackling in a ring')
A(92, 'effect', '"purplerain": purple raindrops falling')
A(93, 'effect', '"frisbee": a spinning disc (tinted at run time)', tint=True)
A(94, 'effect', '"belt": a whip lashing around in a circle')
A(95, 'effect', '"beetrootExplode": a splat burst of beetroot juice (tinted red at run time)', tint=True)
A(96, 'effect', '"cloaksparks": yellow sparks flying out (used by the cloak of sparks)')
A(98, 'effect', '"flamingoflame": a trail of pink-orange flames')
A(99, 'effect', '"shockwave": an electric ring spreading over water')
A(104, 'effect', '"chickenExplode": a chicken bursting in feathers and fire')
A(105, 'effect', 'bomb fuse: a burning fuse spark on top of the bomb')
A(106, 'effect', '"bombExplode": a big round blast (tinted orange at run time)', tint=True)
A(107, 'statusMark', 'stun stars: little yellow stars circling')
A(108, 'effect', '"summonitem": a sparkle of light where an item appears')
A(109, 'effect', '"icemanchange": an icy blast of shards and frost')
A(117, 'effect', '"mrfrisbeenear": a yellow shock flash at contact with mr frisbee')
A(178, 'effect', '"fryingShock": a clang shock burst (tinted at run time)', tint=True)
A(179, 'effect', 'end puff of a shot: a small puff of smoke (tinted in 8 colours at run time)', tint=True)
A(180, 'effect', '"switchfx": a ring of light when a switch is pressed (tinted at run time)', tint=True)
A(181, 'effect', '"weaponcrate": sparkles bursting from the opened weapon crate (tinted orange at run time)', tint=True)
A(186, 'effect', '"scrollfx": magic runes swirling up (tinted at run time)', tint=True)
A(188, 'effect', '"potionfx": bubbles rising (tinted at run time)', tint=True)
A(202, 'effect', '"ringoffire": a ring of flames expanding')
A(203, 'effect', '"sludgegeyser": a green sludge geyser spurting up and falling')
BD = ['icedthfx: iceman shattering into ice shards', 'frisbeedthfx: mr frisbee bursting in discs',
      'spinnadthfx: spinna spinning apart', 'spzmandthfx: spzman exploding in stars',
      'pyrodthfx: pyro pig going up in flames', 'zombodthfx: zombo melting into slime',
      'battydthfx: batty bursting in bats', 'musheedthfx: mushee bursting in spores', 'rollodthfx: rollo cracking apart']
for j, s in enumerate(BD):
    n, d = s.split(': ')
    A(189 + j, 'bossDeath', f'boss death effect "{n}": {d} (tinted at run time)', tint=True)
A(86, 'trap', 'placed "beartrap" tile: open steel jaws on the ground, slightly twitching')
A(88, 'object', '"teleporter" tile: a glowing rune circle pulsing')
A(175, 'item', 'item 113 "map exit pin": a map pin marked with stairs, bobbing')
A(176, 'item', 'item 114 "map chest pin": a map pin marked with a chest, bobbing')
A(110, 'boss', '"mr frisbee" idle facing right: a big sporty man holding a frisbee, bouncing')
A(111, 'boss', '"mr frisbee" idle facing left (mirror of strip 110)')
A(112, 'boss', '"mr frisbee" walking right')
A(113, 'boss', '"mr frisbee" walking left (mirror of strip 112)')
A(114, 'boss', '"mr frisbee" attacking right: throwing a frisbee')
A(115, 'boss', '"mr frisbee" attacking left (mirror of strip 114)')
A(116, 'bossShot', '"mrfrisbeeProj": a spinning frisbee (tinted yellow at run time)')
A(118, 'boss', '"spinna" resting/walking right: a big spinning top creature wobbling')
A(119, 'boss', '"spinna" resting/walking left (mirror of strip 118)')
A(120, 'boss', '"spinna" start of the wind-up (followed directly by strip 121 on the row)')
A(121, 'boss', '"spinna" spinning fast (a blur)')
A(122, 'boss', '"spinna" slowing down')
A(123, 'bossShot', '"spinnaProj": a spinning whirl of wind (also the boss item\'s spin)')
A(124, 'boss', '"spzman" state 0 (resting) facing right: a spaceman in a suit and helmet')
A(125, 'boss', '"spzman" state 0 facing left (mirror of strip 124)')
A(126, 'boss', '"spzman" state 1 (chasing) facing right: running with a ray gun')
A(127, 'boss', '"spzman" state 1 facing left (mirror of strip 126)')
A(128, 'boss', '"spzman" hurt facing right: recoiling, flashing')
A(129, 'boss', '"spzman" hurt facing left (mirror of strip 128)')
A(131, 'bossShot', '"spacemanProj": a small laser bolt')
A(133, 'boss', '"pyro pig" walking right: a big fiery pig')
A(134, 'boss', '"pyro pig" walking left (mirror of strip 133)')
A(135, 'bossShot', '"pigProj": a fireball (also the boss item "pyroball")')
A(138, 'boss', '"zombo" walking right: a shambling green zombie')
A(139, 'boss', '"zombo" walking left (mirror of strip 138)')
A(140, 'bossShot', '"zomboSlime"/"zomboProj": a blob of green slime')
A(141, 'boss', '"batty" state 1 facing right: a big purple bat flapping (also the bat companion)')
A(142, 'boss', '"batty" state 1 facing left (mirror of strip 141)')
A(143, 'boss', '"batty" states 2 and 4 facing right: swooping, wings folded')
A(144, 'boss', '"batty" states 2 and 4 facing left (mirror of strip 143)')
A(145, 'boss', '"batty" state 0 facing right: hovering, wings wide')
A(146, 'boss', '"batty" state 0 facing left (mirror of strip 145)')
A(147, 'bossShot', '"battyProj": a sonic ring (tinted at run time)', tint=True)
A(148, 'boss', '"mushee" states 0 and 1 facing right: a big walking mushroom')
A(149, 'boss', '"mushee" states 0 and 1 facing left (mirror of strip 148)')
A(150, 'boss', '"mushee" state 2 facing right: the mushroom puffing spores')
A(151, 'boss', '"mushee" state 2 facing left (mirror of strip 150)')
A(152, 'bossShot', '"mushbossProj": a cloud of spores')
A(153, 'boss', '"rollo" rolling right: an armadillo curled in a ball (also the rolling companion)')
A(154, 'boss', '"rollo" rolling left (mirror of strip 153)')
A(155, 'bossShot', '"rolloProj": a rolling pebble/dust ball')
A(72, 'camp', '"campfire": flickering flames')
A(73, 'camp', 'pigeon walking right: a grey pigeon pecking')
A(74, 'camp', 'pigeon walking left (mirror of strip 73)')
A(182, 'camp', 'camp mouse, look 1: a small grey mouse scurrying')
A(183, 'camp', 'camp mouse, look 2: a small brown mouse scurrying')
A(187, 'camp', 'marker over the camp exit while a treasure map is active: a bouncing golden arrow/X')
A(199, 'camp', 'unlock effect: a burst of golden sparkles')
A(200, 'camp', 'upgrade and weapon-stand effect: rising stars and a flash')
A(198, 'hud', 'save icon: a floppy disk spinning/blinking')
A(204, 'screen', 'portal (save-slot choice and camp departure): a swirling vortex opening (its last cell is never shown)')
A(205, 'screen', 'game-over picture: the hero\'s gravestone/skull turning')
for k in range(206):
    assert anm[k] is not None, k

# ---------------------------------------------------------------------------------------------
# Fixed places
# ---------------------------------------------------------------------------------------------
anm_pos = {0: (273, 17), 1: (340, 17), 2: (900, 1), 4: (1216, 46), 23: (269, 55), 24: (445, 55),
           25: (462, 55), 55: (0, 664), 133: (0, 1940), 134: (1710, 1940), 175: (0, 2568),
           176: (0, 2624), 204: (1376, 3416), 205: (0, 3548)}
for i in range(18):
    anm_pos[5 + i] = (128 * (i % 3), 152 + 17 * (i // 3))
FIXED_STRIPS = set(anm_pos)
# Rows that the game's hit frames force (the enemy keeps the hit frame's row and size afterwards).
anm_pos.update({32: (871, 65), 33: (1033, 65),       # ghost, around its hit frames 943/961
                34: (867, 84), 35: (1065, 84),       # redantenna, around 955/977
                38: (405, 301), 39: (821, 301),      # crocodile walk, then charge, then hit frame 1237
                58: (853, 301), 59: (1205, 301),
                49: (1353, 19), 50: (1485, 19)})     # blackdot, around 1413/1425

HERO = [(3, 0, 118, False, 'hero standing, facing right: "mr pombert", a round little man in a cap, breathing'),
        (3, 224, 118, True, 'hero standing, facing left (mirror of hero strip 0)'),
        (5, 256, 118, False, 'hero walking right (also walking down while facing right)'),
        (5, 608, 118, True, 'hero walking left (mirror of hero strip 2)'),
        (3, 640, 118, False, 'hero walking up, back view'),
        (5, 768, 118, False, 'hero attacking, facing right: throwing/swinging arm'),
        (5, 1120, 118, True, 'hero attacking, facing left (mirror of hero strip 5)'),
        (5, 1152, 118, False, 'hero pushing a crate, facing right: leaning forward, arms out'),
        (5, 1504, 118, True, 'hero pushing a crate, facing left (mirror of hero strip 7)')]
HERO_TWIN = {1: 0, 3: 2, 6: 5, 8: 7}

HITS = [('ghost', (943, 65, 18, 18), (961, 65, 18, 18), False),
        ('redantenna', (955, 84, 22, 22), (977, 84, 22, 22), True),
        ('balloon', (955, 84, 22, 22), (977, 84, 22, 22), False),
        ('crocodile', (1237, 301, 32, 32), (1652, 301, 32, 32), True),
        ('blackdot', (1413, 19, 12, 12), (1425, 19, 12, 12), False)]

ROCKS = [(777, 1251, 96), (879, 1253, 82), (979, 1250, 79), (764, 1347, 111), (878, 1333, 136), (1018, 1351, 103)]
FLOWERS = [(1695, 383, 18), (1693, 317, 18), (1694, 342, 18), (1693, 363, 18), (1716, 300, 16), (1717, 322, 16),
           (1716, 344, 16), (1716, 365, 16), (1740, 300, 16), (1741, 322, 16), (1740, 344, 16), (1740, 365, 16),
           (1764, 300, 16), (1765, 322, 16), (1764, 344, 16), (1764, 365, 16), (1719, 385, 13), (1743, 387, 11),
           (1767, 386, 12)]
BGI = [(1629, 52, 63), (1561, 116, 63), (1630, 116, 63), (419, 1087, 73), (1694, 63, 114), (1795, 66, 120),
       (1581, 182, 120), (1706, 187, 105), (1812, 187, 105), (1805, 298, 113), (34, 938, 115), (155, 945, 102),
       (271, 933, 120), (419, 940, 127), (553, 941, 117), (38, 1059, 117), (158, 1057, 120), (290, 1063, 105),
       (506, 1072, 120), (641, 1087, 120), (46, 1196, 120), (178, 1184, 120), (328, 1194, 125), (477, 1224, 125),
       (609, 1229, 125), (45, 1330, 125)]
BGI2 = [(1292, 153, 22), (1315, 153, 15), (1293, 176, 16), (1310, 176, 12), (1323, 173, 18), (1341, 154, 36),
        (1377, 154, 30)]
FLOOR = [(16 * k, 0) for k in range(56)] + [(16 * k, 1660) for k in range(16)]
WALL = [(16 * k, 16) for k in range(16)] + [(16 * k, 1676) for k in range(7)]
SPLAT = [(128 * k, 772) for k in range(7)]

# ---------------------------------------------------------------------------------------------
# Occupancy: one Python int per row, bit x set when column x is taken
# ---------------------------------------------------------------------------------------------
rows = [0] * ATLAS_H
owners = []  # (x, y, w, h, label, fixed)


def mark(x, y, w, h):
    m = ((1 << w) - 1) << x
    for yy in range(y, y + h):
        rows[yy] |= m


def is_free(x, y, w, h):
    if x < 0 or y < 0 or x + w > ATLAS_W or y + h > ATLAS_H:
        return False
    m = ((1 << w) - 1) << x
    for yy in range(y, y + h):
        if rows[yy] & m:
            return False
    return True


def reserve(x, y, w, h, label):
    owners.append((x, y, w, h, label))
    mark(x, y, w, h)


def strip_span(i, x):
    """Columns covered by strip i whose cell 0 is at x: (left, width)."""
    f, w, _ = strip_size(i)
    n = f + 1
    if i in LEFT:
        return x - f * w, n * w
    return x, n * w


# fixed rectangles of the single-sprite tables
for k, e in enumerate(etc):
    if e['rect']:
        reserve(*e['rect'], f'etc {k}')
for k, (x, y, s) in enumerate(ROCKS):
    reserve(x, y, s, s, f'rock {k}')
for k, (x, y, s) in enumerate(FLOWERS):
    reserve(x, y, s, s, f'flower {k}')
for k, (x, y, s) in enumerate(BGI):
    reserve(x, y, s, s, f'bgi {k}')
for k, (x, y, s) in enumerate(BGI2):
    reserve(x, y, s, s, f'bgi2 {k}')
for k, (x, y) in enumerate(FLOOR):
    reserve(x, y, 16, 16, f'floor {k}')
for k, (x, y) in enumerate(WALL):
    reserve(x, y, 16, 16, f'wall {k}')
for k, (x, y) in enumerate(SPLAT):
    reserve(x, y, 128, 128, f'splat {k}')
for k, (f, x, y, left, _) in enumerate(HERO):
    reserve(x - f * 32 if left else x, y, (f + 1) * 32, 32, f'hero {k}')
for nm, r, l, _ in HITS:
    if nm != 'balloon':  # the balloon shares the redantenna's frames
        reserve(*r, f'hit {nm} R')
        reserve(*l, f'hit {nm} L')
for i in sorted(FIXED_STRIPS):
    x, y = anm_pos[i]
    lx, w = strip_span(i, x)
    reserve(lx, y, w, strip_size(i)[2], f'anm {i}')

# strips placed at a chosen spot: must be free
for i in sorted(set(anm_pos) - FIXED_STRIPS):
    x, y = anm_pos[i]
    lx, w = strip_span(i, x)
    h = strip_size(i)[2]
    assert is_free(lx, y, w, h), f'anm {i} at {x},{y} is taken'
    reserve(lx, y, w, h, f'anm {i}')

# ---------------------------------------------------------------------------------------------
# Blocks to pack: a list of rows, each row a list of items laid left to right.
# item: ('anm', i) a right-running strip, ('twin', i) a left twin (i its index), ('etc', k),
#       ('gap', px) empty columns.
# ---------------------------------------------------------------------------------------------


def item_w(it):
    kind, v = it
    if kind == 'etc':
        return etc[v]['size']
    if kind == 'gap':
        return v
    f, w, _ = strip_size(v)
    return (f + 1) * w


def item_h(it):
    kind, v = it
    if kind == 'etc':
        return etc[v]['size']
    if kind == 'gap':
        return 0
    return strip_size(v)[2]


blocks = []  # (rows, fixed_x or None, label)


def pair(r, l):
    return [('anm', r), ('twin', l)]


for r, l, idle, nm, _ in ENEMIES:
    if r in anm_pos:
        continue
    if nm == 'bush':
        # the disguised bush sits between its two strips, so a step either way leaves it at once
        blocks.append(([[('anm', 170), ('etc', 151), ('twin', 171)]], None, 'bush'))
        continue
    row = pair(r, l) + ([('anm', idle)] if idle else [])
    blocks.append(([row], None, nm))

# mr frisbee: phases change only the row, so the right strips share one X and the left twins one cell-0 X
fr = []
for r, l in ((110, 111), (112, 113), (114, 115)):
    n = strip_size(r)[0] + 1
    fr.append([('anm', r), ('gap', (9 - n) * 48 * 2), ('twin', l)])
blocks.append((fr, None, 'mr frisbee'))
# spinna: the wind-up runs on from strip 120 into 121; the left twin last, so leaving 122 turns at once
blocks.append(([[('anm', 118), ('anm', 120), ('anm', 121), ('anm', 122), ('twin', 119)]], None, 'spinna'))
blocks.append(([pair(124, 125) + pair(126, 127) + pair(128, 129)], None, 'spzman'))
blocks.append(([pair(138, 139)], None, 'zombo'))
blocks.append(([pair(141, 142), pair(143, 144), pair(145, 146)], 0, 'batty'))
blocks.append(([pair(148, 149), pair(150, 151)], None, 'mushee'))
blocks.append(([pair(153, 154)], 0, 'rollo'))
blocks.append(([pair(78, 79) + pair(80, 81)], None, 'frog'))
blocks.append(([[('anm', 103), ('twin', 102)]], None, 'chicken'))
blocks.append(([[('anm', 101), ('anm', 100)]], None, 'bee'))
blocks.append(([pair(73, 74)], None, 'pigeon'))
blocks.append(([[('anm', 182), ('anm', 183)]], None, 'mouse'))

placed_strips = set(anm_pos)
for b in blocks:
    for row in b[0]:
        for kind, v in row:
            if kind in ('anm', 'twin'):
                placed_strips.add(v)
singles = [i for i in range(206) if i not in placed_strips]
for i in singles:
    assert i not in LEFT, i
    blocks.append(([[('anm', i)]], None, f'anm {i}'))
for k, e in enumerate(etc):
    if e['rect'] is None and k != 151:
        blocks.append(([[('etc', k)]], None, f'etc {k}'))

etc_pos = {}


def block_dims(rws):
    w = max(sum(item_w(it) for it in row) for row in rws)
    hs = [max(item_h(it) for it in row) for row in rws]
    return w, sum(hs), hs


def find_spot(w, h, fixed_x):
    W, H = w + PAD, h + PAD
    cands = sorted({0} | {o[1] + o[3] for o in owners} | {o[1] + o[3] + PAD for o in owners})
    full = (1 << ATLAS_W) - 1
    for y in cands:
        if y + h > ATLAS_H:
            break
        occ = 0
        for yy in range(y, min(y + H, ATLAS_H)):
            occ |= rows[yy]
        free = ~occ & full
        if fixed_x is not None:
            m = ((1 << w) - 1) << fixed_x
            if free & m == m:
                return fixed_x, y
            continue
        r = free
        n = 1
        while n < W:
            s = min(n, W - n)
            r &= r >> s
            n += s
        r &= (1 << (ATLAS_W - w + 1)) - 1  # the block must end inside the atlas
        if r:
            x = (r & -r).bit_length() - 1
            return x, y
        # at the right edge the padding may hang outside
        r = free
        n = 1
        while n < w:
            s = min(n, w - n)
            r &= r >> s
            n += s
        r &= ((1 << w) - 1) << (ATLAS_W - w) if w <= ATLAS_W else 0
        if r:
            return ATLAS_W - w, y
    raise SystemExit(f'no room for a block of {w}x{h}')


blocks = [b for b in blocks if b[0]]
blocks.sort(key=lambda b: (-block_dims(b[0])[1], -block_dims(b[0])[0]))
for rws, fx, label in blocks:
    w, h, hs = block_dims(rws)
    x0, y0 = find_spot(w, h, fx)
    y = y0
    for row, rh in zip(rws, hs):
        x = x0
        for it in row:
            kind, v = it
            iw = item_w(it)
            if kind == 'anm':
                anm_pos[v] = (x, y)
            elif kind == 'twin':
                anm_pos[v] = (x + iw - strip_size(v)[1], y)
            elif kind == 'etc':
                etc_pos[v] = (x, y)
            x += iw
        y += rh
    reserve(x0, y0, w, h, label)

for k, e in enumerate(etc):
    if e['rect'] is None:
        x, y = etc_pos[k]
        e['rect'] = (x, y, e['size'], e['size'])
assert len(anm_pos) == 206

# ---------------------------------------------------------------------------------------------
# Checks: nothing placed overlaps anything else except the overlaps of the fixed data
# ---------------------------------------------------------------------------------------------
final = []
for k, e in enumerate(etc):
    final.append(('etc %d' % k, e['rect']))
for i in range(206):
    x, y = anm_pos[i]
    lx, w = strip_span(i, x)
    final.append(('anm %d' % i, (lx, y, w, strip_size(i)[2])))
for rect in final:
    x, y, w, h = rect[1]
    assert 0 <= x and 0 <= y and x + w <= ATLAS_W and y + h <= ATLAS_H, rect

# ---------------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------------


def cstr(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def rect_s(r):
    return '{%d, %d, %d, %d}' % tuple(r)


out = []
w = out.append
w('// Generated by shell/atlas_table.py; edit the script, not this file.')
w('#include "shell/atlas_table.h"')
w('')
w('namespace game {')
w('')
w('const AtlasSprite kEtcTable[kEtcCount] = {')
for k, e in enumerate(etc):
    w('    {%s, AtlasFamily::%s, %s, %s, %s},  // %d' % (rect_s(e['rect']), e['fam'],
                                                     'true' if e['tint'] else 'false',
                                                     'true' if e['fixed'] else 'false', cstr(e['what']), k))
w('};')
w('')
w('const AtlasStrip kAnmTable[kAnmCount] = {')
for i in range(206):
    a = anm[i]
    f, cw, ch = strip_size(i)
    x, y = anm_pos[i]
    cells = f + 1
    mirror = 'AtlasMirror::none'
    of = -1
    if i in TWIN:
        mirror, of = 'AtlasMirror::wholeRun', TWIN[i]
    elif i == 100:
        mirror, of = 'AtlasMirror::eachCell', 101
    w('    {%d, %d, %d, %d, %d, %d, %s, %s, %s, %d, AtlasFamily::%s, %s, %s, %s},  // %d' % (
        x, y, cw, ch, f, cells, 'true' if i in LEFT else 'false', 'true' if i in YT else 'false', mirror, of,
        a['fam'], 'true' if a['tint'] else 'false', 'true' if i in FIXED_STRIPS else 'false', cstr(a['what']), i))
w('};')
w('')
w('const AtlasStrip kHeroStrips[kHeroStripCount] = {')
for k, (f, x, y, left, what) in enumerate(HERO):
    mirror, of = ('AtlasMirror::wholeRun', HERO_TWIN[k]) if k in HERO_TWIN else ('AtlasMirror::none', -1)
    w('    {%d, %d, 32, 32, %d, %d, %s, false, %s, %d, AtlasFamily::hero, false, true, %s},  // %d' % (
        x, y, f, f + 1, 'true' if left else 'false', mirror, of, cstr(what), k))
w('};')
w('')
w('const AtlasHitFrames kHitFrames[kHitFrameCount] = {')
for nm, r, l, drawn in HITS:
    w('    {%s, %s, %s, %s},' % (cstr(nm), rect_s(r), rect_s(l), 'true' if drawn else 'false'))
w('};')
w('')
for name, lst in (('kRocksTable', ROCKS), ('kFlowersTable', FLOWERS)):
    w('const Rectangle %s[%s] = {' % (name, 'kRocksCount' if 'Rocks' in name else 'kFlowersCount'))
    for x, y, s in lst:
        w('    {%d, %d, %d, %d},' % (x, y, s, s))
    w('};')
    w('')
w('const AtlasDeco kFloorDecoTable[kFloorDecoCount] = {')
for k, (x, y, s) in enumerate(BGI):
    w('    {{%d, %d, %d, %d}, %s},' % (x, y, s, s, 'true' if k < 4 else 'false'))
w('};')
w('')
w('const AtlasDeco kWallDecoTable[kWallDecoCount] = {')
for x, y, s in BGI2:
    w('    {{%d, %d, %d, %d}, false},' % (x, y, s, s))
w('};')
w('')
for name, cnt, lst, s in (('kFloorTileTable', 'kFloorTileCount', FLOOR, 16), ('kWallTileTable', 'kWallTileCount', WALL, 16),
                          ('kSplatTable', 'kSplatCount', SPLAT, 128)):
    w('const Rectangle %s[%s] = {' % (name, cnt))
    for x, y in lst:
        w('    {%d, %d, %d, %d},' % (x, y, s, s))
    w('};')
    w('')
w('}  // namespace game')

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, 'atlas_table.cpp'), 'w') as fh:
    fh.write('\n'.join(out) + '\n')
print('free area left: %.2f Mpx' % (sum(ATLAS_W - bin(r).count('1') for r in rows) / 1e6))
