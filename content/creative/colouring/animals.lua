-- The animals of the land. Each stands on the origin.

local props = require "props"
local animals = {}

-- Three bodies, to which an animal adds its head, ears and tail.
local function onPaws(coat, bib)
  return {
    both { oval(92, -62, 52, 60, coat, 20), oval(116, -20, 44, 24, coat) },
    marked(shape("M-62-230C-104-160-104-60-84-8H84C104-60 104-160 62-230Z", coat), bib and oval(0, -196, 52, 76, bib)),
    both { shape("M70-116L68-44C92-30 86 4 50 4H26Q0 4 0-24V-96", coat), line "M36 4V-14M58 3V-14" },
  }
end

local function lounging(coat, belly)
  return {
    oval(0, -120, 104, 114, coat), oval(0, -104, 62, 70, belly),
    both { oval(112, -154, 32, 62, coat, -48), oval(96, -50, 52, 58, coat, 24), oval(98, -46, 26, 31, belly, 24) },
  }
end

local function leg(x, top, coat, hoof)
  return marked(box(x - 25, top, 50, -top, coat, 16), box(x - 40, -32, 80, 50, hoof))
end

local function legs(top, coat, hoof)
  return { put(0, -10, { leg(-34, top, coat, hoof), leg(84, top, coat, hoof) }), leg(-84, top, coat, hoof),
    leg(134, top, coat, hoof) }
end

local function snout(y, colour)
  return { line { "M0", y, "v18m-30 4q16 20 30-4q14 24 30 4" },
    shape({ "M-17", y - 10, "q17-9 34 0q-4 20-17 22q-13-2-17-22Z" },
    colour or "ink") }
end

function animals.cat()
  return {
    tube("M110-50C230-50 170-170 222-206", 34, "orange"), onPaws("orange", "cream"),
    shape("M-70-222Q0-180 70-222L76-196Q0-150-76-196Z", "teal"), disc(0, -164, 19, "yellow"),
    both { shape("M26-400Q70-456 116-462Q134-410 116-340Z", "orange"),
      shape("M62-398L102-430Q108-400 102-368Z", "rose") },
    marked(oval(0, -306, 134, 106, "orange"), { shape("M-20-420L0-356 20-420Z", "brown"),
      both(shape("M34-420L44-368 72-410Z", "brown")) }),
    gaze(0, -310, 52), snout(-286, "pink"), both(line "M112-284L166-296M110-262L162-254"),
  }
end

function animals.dog()
  return {
    shape("M110-70Q190-90 196-190Q270-70 130-30Z", "brown"), onPaws "tan",
    shape("M-76-214H76Q50-150 0-126Q-50-150-76-214Z", "red"),
    marked(oval(0, -310, 120, 110, "tan"), oval(54, -340, 44, 52, "brown", -12)),
    both(shape("M70-404C150-430 200-300 168-252C136-216 96-290 70-404Z", "brown")),
    shape("M-20-250V-226A20 22 0 0 0 20-226V-250Z", "red"),
    shape("M0-312C70-312 84-240 34-238Q10-238 0-256Q-10-238-34-238C-84-240-70-312 0-312Z", "cream"),
    oval(0, -292, 21, 14, "ink"), line "M0-290V-256", eye(-48, -336), eye(48, -336),
  }
end

function animals.lion()
  return {
    tube("M110-50C210-40 200-110 214-150", 18, "yellow"),
    shape("M212-136C160-150 196-206 236-222C240-190 262-140 212-136Z", "orange"),
    onPaws("yellow", "cream"), puff(0, -316, 160, 144, 13, "orange"),
    both { disc(84, -396, 34, "yellow"), disc(84, -396, 16, "rose") }, oval(0, -308, 116, 102, "yellow"),
    gaze(0, -326, 46), oval(0, -266, 48, 38, "cream"), snout(-288, "brown"),
  }
end

function animals.bunny()
  return {
    both { oval(54, -410, 36, 92, "silver", 12), oval(54, -410, 15, 62, "rose", 12) },
    puff(116, -110, 30, 30, 7, "snow"),
    lounging("silver", "rose"), oval(0, -280, 116, 94, "silver"), gaze(0, -290, 46), snout(-262, "pink"),
    put(-168, -130, animals.carrot(), 1, { rotate = -18 }), disc(-146, -122, 26, "silver"),
  }
end

function animals.carrot()
  return { props.leaf(0, -76, -32, 0.9), props.leaf(0, -76, 32, 0.9), props.leaf(0, -76, 0, 1.1),
    shape("M-34-62C-34-94 34-94 34-62Q24 20 0 70Q-24 20-34-62Z", "orange"), line "M-30-46H-8M26-16H8" }
end

function animals.teddy()
  return {
    lounging("brown", "tan"), both { disc(92, -392, 44, "brown"), disc(92, -392, 22, "tan") },
    oval(0, -310, 126, 106, "brown"), gaze(0, -326, 52), oval(0, -268, 50, 42, "tan"), snout(-286),
    both(shape("M0-196L62-226Q76-196 62-166Z", "red")), disc(0, -196, 17, "yellow"),
  }
end

function animals.monkey()
  return {
    tube("M90-90C230-60 260-190 204-216C166-230 150-180 184-172", 22, "brown"), lounging("brown", "tan"),
    both { disc(128, -306, 44, "brown"), disc(132, -306, 23, "tan") },
    merged { oval(0, -312, 116, 104, "brown"),
      shape("M-26-410Q-30-446-6-456Q-8-436 4-426Q12-446 34-446Q20-430 24-410Z", "brown") },
    merged { both(oval(38, -326, 44, 48, "tan")), oval(0, -270, 84, 48, "tan") },
    eye(-38, -328), eye(38, -328), dot(-9, -294, 4), dot(9, -294, 4), laugh(0, -274, 60),
    put(-168, -124, { shape("M22-96C-60-60-60 50 34 66L42 52C-6 10 0-40 36-84Z", "yellow") }),
    disc(-152, -116, 25, "tan"),
  }
end

function animals.fox()
  return {
    marked(shape("M100-20C260 0 310-150 246-262C220-200 140-190 110-100Z", "orange"),
      shape("M170-210L204-170 222-190 244-150 300-190 250-290Z", "cream")),
    onPaws("orange", "cream"),
    both { shape("M26-392Q60-460 116-480Q140-410 112-340Z", "orange"),
      shape("M62-392L102-440Q112-400 100-362Z", "cream") },
    marked(shape("M0-408C90-408 116-350 160-296Q100-204 0-200Q-100-204-160-296C-116-350-90-408 0-408Z", "orange"),
      shape("M-170-296Q-50-330 0-250Q50-330 170-296V-190H-170Z", "cream")),
    eye(-50, -330), eye(50, -330), snout(-256),
  }
end

function animals.elephant()
  return {
    line "M196-200Q236-180 232-120", props.leaf(232, -130, 180, 0.7), put(0, -10, { box(-34, -120, 66, 120, "grey", 20),
      box(70, -120, 66, 120, "grey", 20) }),
    merged { oval(50, -190, 156, 120, "grey"), box(-90, -170, 72, 170, "grey", 20),
      box(118, -170, 72, 170, "grey", 20) },
    shape("M30-312Q100-316 150-284V-190Q90-160 30-190Z", "red"), props.star(98, -240, 32),
    each({ -54, 154 }, function(x) return shape({ "M", x - 22, "2a22 26 0 0 1 44 0Z" }, "cream") end),
    merged { disc(-100, -286, 104, "grey"), tube("M-170-256C-240-200-290-250-276-340", 48, "grey") },
    shape("M-64-350C-20-430 76-390 64-290C56-200-20-170-56-236", "grey"),
    shape("M-38-332C-10-380 42-354 34-290C28-234-10-218-32-252Z", "rose"), eye(-134, -306),
    oval(-106, -256, 18, 13, "rose"),
    line "M-160-226Q-142-204-118-218",
  }
end

function animals.cow()
  return {
    line "M176-210Q226-200 222-130", props.leaf(222, -140, 180, 0.7), legs(-130, "snow", "brown"),
    marked(box(-126, -270, 310, 186, "snow", 84),
      { puff(112, -252, 50, 40, 5, "slate"), puff(40, -128, 40, 30, 5, "slate"),
      disc(172, -150, 34, "slate") }),
    put(-112, -296, {
      shape("M-20 110H20L30 156H-30Z", "yellow"),
      both { shape("M34-80Q70-96 66-140Q104-100 66-56Z", "sand"), oval(108, -42, 44, 25, "slate", -14) },
      marked(oval(0, 0, 90, 94, "snow"), disc(62, -50, 56, "slate")), oval(0, 62, 92, 56, "rose"), eye(-38, -20),
      eye(38, -20),
      dot(-30, 46, 8), dot(30, 46, 8), smile(0, 78, 56),
    }),
  }
end

function animals.pig()
  return {
    line "M186-190c50 10 64-44 34-46s-14 56 36 30", legs(-110, "rose", "brown"),
    marked(oval(30, -176, 166, 118, "rose"), { puff(116, -110, 44, 34, 6, "brown"), disc(96, -236, 22, "brown") }),
    put(-100, -236, {
      both(shape("M30-92Q80-150 122-122Q130-76 92-44Z", "pink")), oval(0, 0, 120, 106, "rose"), gaze(0, -22, 54),
      oval(0, 22, 44, 32, "pink"), oval(-15, 22, 3, 8, "ink"), oval(15, 22, 3, 8, "ink"), smile(0, 68, 46),
    }),
  }
end

function animals.sheep()
  return {
    legs(-130, "tan", "brown"), puff(196, -226, 26, 26, 6, "snow"), puff(26, -196, 160, 108, 14, "snow"),
    line "M70-230a16 16 0 1 1 26 12M96-160a16 16 0 1 1 26 12M10-140a16 16 0 1 1 26 12",
    put(-116, -276, {
      both { oval(104, -14, 50, 26, "tan", 22), oval(112, -11, 26, 10, "rose", 22) }, oval(0, 6, 88, 94, "tan"),
      puff(0, -80, 68, 32, 8, "snow"), eye(-36, 0), eye(36, 0), snout(42, "pink"),
    }),
  }
end

function animals.unicorn()
  return {
    shape("M160-220C260-290 290-160 256-110Q250-70 286-52C190-40 196-140 160-190Z", "pink"),
    line "M176-208C250-220 214-110 256-70", legs(-140, "snow", "purple"),
    each({ { -10, -270 }, { -16, -326 }, { -40, -378 }, { -78, -410 } }, function(at, i)
      return oval(at[1], at[2], 50, 36, bright(i + 4), 20)
    end),
    shape("M-96-390Q-80-450-50-456Q-34-420-56-376Z", "snow"),
    marked(shape("M-166-396L-186-500-124-410Z", "yellow"), line "M-190-420L-130-444M-196-450L-150-468"),
    merged { box(-112, -250, 284, 150, "snow", 72), shape("M-130-330L-50-350-10-230-110-170Z", "snow"),
      disc(-120, -338, 76, "snow"), oval(-186, -302, 62, 50, "snow", -20) },
    shape("M-90-410C-130-440-190-420-196-368Q-130-360-90-410Z", "pink"), eye(-132, -336),
    oval(-108, -294, 18, 13, "rose"),
    dot(-220, -306), line "M-206-276Q-180-264-164-284", props.star(104, -180, 36, "yellow"),
  }
end

function animals.giraffe()
  local coat = shape("M-112-380L-56-390-14-226H90Q156-226 156-160Q156-104 96-104H-44Q-104-104-104-170Z", "yellow")
  return {
    line "M150-190Q196-180 194-120", props.leaf(194, -128, 180, 0.65), put(6, 0, legs(-150, "yellow", "brown"), 0.9),
    shape("M-60-380L-28-376-30-346-10-330-16-304 2-286-2-262 18-226H-20Z", "brown"),
    marked(coat, each({ { -100, -316, 24 }, { -52, -272, 21 }, { -92, -210, 26 }, { -20, -170, 29 }, { 54, -214, 28 },
      { 62, -126, 26 }, { 128, -172, 25 } }, function(spot) return disc(spot[1], spot[2], spot[3], "orange") end)),
    put(-96, -424, {
      both { tube("M24-50L32-88", 12, "yellow"), disc(33, -96, 16, "brown"), oval(82, -32, 36, 19, "yellow", -24) },
      oval(0, -4, 66, 62, "yellow"), oval(0, 42, 68, 40, "tan"), eye(-28, -20, 12), eye(28, -20, 12), dot(-18, 28, 5),
      dot(18, 28, 5), smile(0, 50, 46),
    }),
  }
end

function animals.dinosaur()
  local plates = { { -52, -340, 70 }, { -20, -262, 40 }, { 48, -246, 4 }, { 118, -226, 28 }, { 176, -174, 36 },
    { 236, -142, 0 } }
  return {
    each(plates, function(at) return put(at[1], at[2], shape("M-34 20Q-26-30 0-48Q26-30 34 20Z", "orange"), 1,
      { rotate = at[3] }) end),
    box(-30, -100, 58, 90, "green", 20), box(66, -100, 58, 90, "green", 20),
    merged { oval(36, -156, 150, 96, "green"), tube("M-60-170Q-104-240-104-350", 84, "green"),
      oval(-146, -378, 96, 68, "green"),
      shape("M140-220Q220-110 316-176Q290-60 130-84Z", "green"), box(-84, -130, 60, 127, "green", 20),
      box(108, -130, 60, 127, "green", 20) },
    disc(-6, -190, 22, "yellow"), disc(62, -200, 17, "yellow"), disc(44, -134, 27, "yellow"),
    disc(116, -164, 21, "yellow"),
    eye(-132, -398), dot(-212, -392, 5), oval(-98, -356, 18, 13, "rose"), line "M-214-352Q-170-326-136-354",
  }
end

return animals
