-- Birds, bugs and what lives in the water. Those that stand do so on the origin; the others are centred on it.

local props = require "props"
local creatures = {}

local function feeler(d, x, y) return { line(d), disc(x, y, 15, "yellow") } end

function creatures.owl()
  return {
    both(shape("M40-330L126-392Q146-330 120-270Z", "purple")),
    marked(shape("M0-350C170-350 160-200 144-130C124-30 70-10 0-10C-70-10-124-30-144-130C-160-200-170-350 0-350Z",
      "purple"),
      oval(0, -70, 92, 108, "cream")),
    both { shape("M136-206C206-160 196-80 150-36C100-80 96-160 136-206Z", "lilac"), disc(60, -248, 60, "cream"),
      disc(56, -246, 35, "yellow"), oval(30, -8, 14, 22, "orange"), oval(58, -8, 14, 22, "orange") },
    eye(-54, -246, 18), eye(54, -246, 18), shape("M-22-208Q0-226 22-208L0-166Z", "orange"),
    line "M-54-122q18 26 36 0q18 26 36 0q18 26 36 0M-36-78q18 26 36 0q18 26 36 0",
  }
end

function creatures.duck()
  return {
    shape("M-150-238Q-200-244-226-228Q-226-186-140-190Z", "orange"), line "M-222-214Q-190-206-160-214",
    shape("M-90-310Q-104-350-76-362Q-76-340-62-334Q-54-356-30-350Q-46-334-46-310Z", "yellow"),
    merged { disc(-76, -232, 88, "yellow"),
      shape("M-110-170C-190-90-140 16 10 16C160 16 204-90 196-190Q130-130 40-160Z", "yellow") },
    shape("M-30-96C0-140 70-110 126-116Q124-84 100-76Q104-50 76-46C40-14-54-36-30-96Z", "orange"), eye(-104, -250),
    oval(-66, -206, 19, 14, "rose"),
  }
end

function creatures.chick()
  return {
    line "M-14-20V0h-14M14-20V0h-14", shape("M-38-84L-68-70-38-56Z", "orange"), disc(0, -64, 46, "yellow"),
    dot(-18, -76, 7),
    line "M2-62Q16-34 34-62M0-110L-6-126M8-110L14-124",
  }
end

function creatures.hen()
  return {
    line "M-20-70V0m-30 0h50M50-70V0m-20 0h46",
    each({ 10, 42, 74 }, function(angle, i) return put(120, -180, oval(0, -76, 32, 72, bright(i)), 1,
      { rotate = angle }) end),
    merged { disc(-122, -384, 24, "red"), disc(-86, -400, 27, "red"), disc(-50, -384, 24, "red"),
      disc(-86, -370, 30, "red") },
    oval(-172, -262, 18, 28, "red"), shape("M-150-332L-214-304-150-280Z", "yellow"),
    marked(shape("M-160-300C-160-396-16-396-14-300Q-6-220 70-224Q130-226 170-240"
      .. "C190-110 110-52 10-52C-130-52-176-160-160-300Z", "tan"),
      puff(-90, -320, 100, 92, 11, "cream")),
    shape("M-50-160C-20-204 60-180 112-180Q114-150 90-142Q94-116 66-112C30-80-74-100-50-160Z", "orange"),
    eye(-108, -314),
    oval(-72, -278, 18, 13, "rose"),
  }
end

function creatures.penguin()
  return {
    both { oval(146, -176, 34, 90, "slate", -36), oval(60, -12, 54, 24, "orange") },
    shape("M0-400C110-400 122-290 138-180C156-50 80-18 0-18C-80-18-156-50-138-180C-122-290-110-400 0-400Z", "slate"),
    merged { both(oval(40, -298, 48, 54, "snow")), oval(0, -146, 96, 104, "snow"), oval(0, -260, 80, 40, "snow") },
    eye(-40, -304), eye(40, -304), shape("M-26-278Q0-296 26-278L0-248Z", "orange"),
    marked(shape("M44-210L94-216 108-106 56-100Z", "red"), box(30, -160, 100, 24, "yellow")),
    shape("M-128-250Q0-216 128-250L134-210Q0-172-134-210Z", "red"),
    puff(0, -462, 22, 22, 7, "yellow"), shape("M-84-376C-76-466 76-466 84-376Z", "teal"),
    box(-100, -390, 200, 34, "yellow", 17),
  }
end

function creatures.frog()
  return {
    both { oval(126, -78, 52, 76, "green", 32),
      shape("M100-20Q150-40 206-24Q214-6 190-4Q200 14 172 12Q130 20 100 6Z", "green") },
    oval(0, -104, 110, 104, "green"), oval(0, -88, 60, 72, "yellow"),
    both(merged { tube("M82-130Q82-70 62-16", 30, "green"), oval(60, -4, 38, 16, "green") }),
    merged { oval(0, -236, 152, 88, "green"), both(disc(78, -316, 52, "green")) },
    both { disc(78, -316, 33, "snow"), oval(108, -230, 21, 15, "rose"), dot(14, -268, 4) }, eye(-74, -314),
    eye(74, -314),
    shape("M-66-238Q0-222 66-238C56-160-56-160-66-238Z", "red"),
  }
end

function creatures.turtle()
  return {
    shape("M170-100L250-70 170-54Z", "lime"), box(-52, -80, 60, 70, "lime", 26), box(60, -80, 60, 70, "lime", 26),
    merged { tube("M-120-100Q-190-110-206-180", 62, "lime"), oval(-222, -208, 78, 68, "lime") },
    box(-122, -80, 70, 82, "lime", 28), box(104, -80, 70, 82, "lime", 28),
    marked(shape("M-144-90C-144-360 196-360 196-90Z", "forest"), {
      shape("M-16-236H68L104-180 68-126H-16L-52-180Z", "yellow"),
      line "M-16-236L-50-300M68-236L102-300M104-180H210M-52-180H-160M68-126L92-80M-16-126L-40-80" }),
    box(-160, -102, 372, 42, "orange", 21), eye(-236, -224), oval(-198, -186, 18, 13, "rose"),
    line "M-280-184Q-256-160-232-178",
  }
end

function creatures.snail()
  return {
    feeler("M-196-270Q-204-320-226-340", -230, -348), feeler("M-146-270Q-138-320-118-340", -114, -348),
    shape("M-246-210C-246-306-94-306-94-210L-40-100H150Q200-50 256-30Q262 0 210 0H-130C-250 0-240-110-246-210Z",
      "yellow"),
    disc(44, -184, 152, "pink"), disc(60, -176, 104, "orange"), disc(68, -164, 64, "teal"),
    disc(72, -156, 28, "yellow"),
    face(-174, -216, 0.66),
  }
end

function creatures.butterfly()
  return {
    both {
      shape("M10 10C120-20 240 50 196 150C150 230 30 190 10 60Z", "pink"), props.heart(118, 104, 1.15, "yellow"),
      shape("M10-30C60-200 250-250 276-130C296-20 150 40 10 20Z", "purple"), disc(186, -106, 54, "yellow"),
      disc(186, -106, 26, "red"), disc(96, -40, 24, "teal"), feeler("M16-150Q24-200 52-216", 60, -222),
    },
    marked(oval(0, 50, 36, 130, "orange"), line "M-40 0Q0 20 40 0M-40 50Q0 70 40 50M-40 100Q0 120 40 100"),
    disc(0, -100, 60, "tan"), eye(-22, -108, 11), eye(22, -108, 11), smile(0, -80, 36),
  }
end

function creatures.bee()
  return {
    oval(80, -140, 52, 88, "sky", 34), oval(0, -156, 56, 96, "snow", -8), shape("M180-14L246 16 178 40Z", "slate"),
    line "M-20 110l-10 44h-20M50 116v44h-20M116 96l12 44h-18",
    marked(oval(36, 10, 160, 112, "yellow"), each({ -6, 90 }, function(x)
      return shape({ "M", x, "-120q50 130 0 260h48q50-130 0-260Z" }, "brown")
    end)),
    feeler("M-160-100Q-166-150-196-164", -202, -170), feeler("M-110-106Q-104-150-120-184", -122, -192),
    disc(-130, -14, 100, "yellow"), face(-134, -28, 0.92),
  }
end

function creatures.ladybird()
  local spots = { { -30, -230, 32 }, { 76, -246, 27 }, { 40, -150, 38 }, { 150, -164, 32 }, { 122, -80, 24 },
    { -30, -86, 26 } }
  return {
    line "M-50-50l-8 50h-26M40-50V0H14M130-50l8 50h-26",
    marked(shape("M-140-44C-160-380 240-380 216-44Z", "red"),
      each(spots, function(spot) return disc(spot[1], spot[2], spot[3], "slate") end)),
    feeler("M-190-210Q-196-260-226-276", -232, -282), feeler("M-136-216Q-130-260-146-296", -148, -304),
    disc(-160, -130, 94, "tan"), face(-162, -144, 0.86),
  }
end

function creatures.fish()
  return {
    shape("M140 0Q210-130 286-126Q256-60 262 0Q256 60 286 126Q210 130 140 0Z", "pink"),
    line "M170-14L258-54M170 14L258 54",
    shape("M-80-120Q-10-230 110-186Q80-140 100-80Z", "pink"), shape("M-30 120Q10 206 90 184Q70 140 80 90Z", "pink"),
    marked(shape("M-230 10C-170-190 110-180 186 0C110 180-160 190-230 10Z", "orange"), {
      shape("M-80-160Q-20 0-80 160H-24Q36 0-24-160Z", "yellow"),
      shape("M46-160Q96 0 46 160H96Q146 0 96-160Z", "yellow") }),
    shape("M-50 30Q10-10 54 16Q50 84-10 86Q-40 70-50 30Z", "pink"), disc(-134, -32, 34, "snow"), eye(-138, -32, 17),
    oval(-106, 40, 19, 14, "rose"), line "M-210 40Q-176 66-150 40",
  }
end

function creatures.whale()
  return {
    put(-70, -140, { both(shape("M0 0C0-70-30-130-86-116C-120-100-100-60-70-72Q-26-76 0 0Z", "sky")),
      shape("M0 0C-10-60-36-140 0-146C36-140 10-60 0 0Z", "sea") }),
    marked(shape("M-270 20C-270-190 60-190 124-10C150 40 200 10 204-50C150-60 136-110 146-146"
      .. "Q210-140 232-100Q264-136 322-126C322-80 296-52 256-46"
      .. "C260 100 130 160-50 160C-190 160-270 120-270 20Z", "blue"),
      { shape("M-290 50Q-60 120 260 56V190H-290Z", "cream"),
        line "M-190 74Q-180 120-150 160M-120 84Q-110 130-84 166" }),
    shape("M-24 60Q60 50 86 140Q-10 150-24 60Z", "teal"), eye(-140, -14, 18), oval(-94, 22, 22, 15, "rose"),
    line "M-236 16Q-206 48-172 26",
  }
end

function creatures.octopus()
  return {
    both { tube("M80 20C170 60 200 10 206-30Q214-70 246-56", 40, "purple"),
      tube("M70 40C130 130 200 130 240 84", 40, "purple"),
      tube("M50 50C70 150 110 200 168 184", 40, "purple"), tube("M20 60C30 130 14 190 58 216", 40, "purple") },
    marked(shape("M0-220C170-220 180-20 116 46Q0 110-116 46C-180-20-170-220 0-220Z", "purple"),
      { disc(-70, -156, 22, "lilac"), disc(-14, -178, 14, "lilac"), disc(84, -150, 18, "lilac") }),
    face(0, -52, 1.25),
  }
end

function creatures.crab()
  return {
    both {
      tube("M120-110Q200-120 226-66", 20, "orange"), tube("M120-80Q180-80 196-24", 20, "orange"),
      tube("M100-60Q146-44 150 0", 20, "orange"), tube("M110-160Q190-180 200-250", 26, "orange"),
      shape("M200-230C120-240 120-340 176-366L196-300 240-356C290-310 270-232 200-230Z", "red"),
      tube("M46-200L54-260", 16, "orange"),
      disc(56, -280, 36, "snow"),
    },
    eye(-52, -278), eye(52, -278), oval(0, -130, 156, 98, "red"), both(oval(84, -136, 22, 15, "rose")),
    laugh(0, -144, 80),
  }
end

return creatures
