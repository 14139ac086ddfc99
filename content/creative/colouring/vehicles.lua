-- Those that stand do so on the origin; those that fly or dive are centred on it.

local props = require "props"
local vehicles = {}

local function wheel(x, r, hub)
  return { disc(x, -r, r, "slate"), disc(x, -r, r * 0.52, hub or "yellow"), dot(x, -r, 8) }
end

local function porthole(x, y, r) return { disc(x, y, r, "orange"), disc(x, y, r - 17, "sky") } end

function vehicles.train()
  return {
    line "M130-84H200", disc(236, -196, 38, "orange"), props.star(326, -206, 54), box(186, -180, 196, 120, "green", 14),
    props.heart(284, -128, 0.85), wheel(232, 38), wheel(336, 38),
    shape("M-176-220L-196-306H-104L-124-220Z", "orange"), box(-208, -332, 116, 32, "red", 14),
    props.arch(-56, -220, 56, 48, "yellow"),
    marked(box(-236, -232, 270, 140, "blue", 56), box(-96, -250, 34, 180, "yellow")), smallFace(-166, -176, 26),
    box(-4, -316, 156, 226, "red"), box(28, -284, 92, 84, "sky", 16), box(-26, -346, 200, 36, "purple", 18),
    shape("M-226-96L-290-14H-200V-96Z", "orange"), box(-240, -104, 404, 42, "teal", 12), wheel(-146, 42),
    wheel(-50, 42), wheel(78, 68),
  }
end

function vehicles.car()
  return {
    shape("M-150-190C-110-350 130-350 184-190Z", "red"), shape("M-106-196Q-80-276 2-282V-196Z", "sky"),
    shape("M32-196V-282Q112-272 140-196Z", "sky"),
    marked(shape("M-270-60V-116Q-266-190-150-196H184Q266-190 266-110V-60Z", "red"),
      { oval(-258, -140, 36, 26, "yellow"), box(236, -160, 50, 44, "orange"), line "M16-196V-60" }),
    line "M40-166H70M-40-166H-10", box(-290, -84, 576, 36, "silver", 18), wheel(-146, 64), wheel(150, 64),
  }
end

function vehicles.bus()
  return {
    marked(shape("M-300-56V-190Q-296-330-220-330H250Q300-330 300-280V-56Z", "yellow"),
      { box(-320, -164, 640, 32, "red"), shape("M-320-190V-292H-206V-190Z", "sky"), disc(-296, -104, 24, "orange") }),
    box(-178, -292, 84, 226, "teal"), box(-162, -274, 52, 84, "sky"),
    each(3, function(i)
      local x = i * 118 - 132
      return { marked(box(x - 50, -292, 100, 102, "sky", 14),
        { put(x, 0, both(i == 2 and oval(16, -262, 11, 24, "silver") or disc(26, -252, 14, "brown"))),
          disc(x, -218, 38, i == 2 and "silver" or "tan") }), smallFace(x, -226, 15) }
    end),
    box(-316, -76, 632, 30, "silver", 15), wheel(-214, 54), wheel(176, 54),
  }
end

function vehicles.tractor()
  return {
    tube("M-150-220V-300Q-150-322-174-326", 18, "silver"), box(-232, -232, 280, 140, "green", 34),
    line "M-150-196v56M-120-196v56M-90-196v56",
    oval(-230, -186, 18, 26, "yellow"), shape("M-10-96V-220L14-380H186L206-220V-96Z", "green"),
    shape("M26-236L42-350H160L174-236Z", "sky"), box(-14, -408, 228, 36, "red", 18),
    puff(126, -116, 108, 108, 18, "slate"), disc(126, -116, 68, "yellow"), disc(126, -116, 26, "red"), wheel(-156, 66),
  }
end

function vehicles.boat()
  return {
    shape("M0-452L84-426 0-398Z", "red"), box(-10, -460, 20, 380, "brown", 10),
    marked(shape("M24-384Q170-290 204-122H24Z", "cream"),
      { box(0, -296, 240, 46, "red"), box(0, -204, 240, 46, "red") }),
    shape("M-24-360Q-90-230-190-122H-24Z", "yellow"), props.star(-76, -176, 32, "orange"),
    shape("M-236-80H236Q206 40 130 40H-130Q-206 40-236-80Z", "orange"), box(-252, -100, 504, 30, "teal", 15),
    each(3, function(i) return disc(i * 100 - 200, -32, 22, "sky") end),
  }
end

function vehicles.rocket()
  return {
    shape("M-52 170Q-76 250 0 316Q76 250 52 170Z", "orange"), shape("M-24 170Q-36 220 0 256Q36 220 24 170Z", "yellow"),
    both(shape("M80 20Q176 70 160 206Q120 150 60 136Z", "red")), box(-60, 130, 120, 48, "slate", 14),
    marked(shape("M0-260C120-160 120 40 72 146H-72C-120 40-120-160 0-260Z", "silver"),
      { shape("M-110-150Q0-116 110-150V-280H-110Z", "red"), shape("M-110 60Q0 90 110 60V96Q0 126-110 96Z", "teal") }),
    porthole(0, -36, 62), smallFace(0, -44, 18),
  }
end

function vehicles.aeroplane()
  return {
    shape("M-60-60L30-176Q80-196 96-168L60-60Z", "orange"), shape("M160-50L226-166Q270-180 282-150L266-10Z", "orange"),
    shape("M-170-70C-150-150-70-150-40-76Z", "sky"),
    marked(shape("M-250 10C-250-110 0-84 270-50C290 30 100 104-110 104C-200 104-250 70-250 10Z", "blue"),
      shape("M-270-90H-206Q-176 10-206 120H-270Z", "red")),
    each(3, function(i) return disc(i * 68 - 50, -22, 22, "yellow") end), eye(-136, -10), line "M-156 38Q-126 66-94 36",
    shape("M-44 40H72L130 170Q100 200 56 182Z", "orange"), oval(-268, -56, 17, 62, "yellow"),
    oval(-268, 76, 17, 62, "yellow"),
    disc(-266, 10, 22, "teal"),
  }
end

function vehicles.airBalloon()
  local function gore(w, colour)
    return shape({ "M0-250C", w * 1.2, -250, w * 1.25, -10, w * 0.3, "110H", -w * 0.3, "C", -w * 1.25, -10, -w * 1.2,
      "-250 0-250Z" },
      colour)
  end
  return {
    line "M-50 120L-56 196M50 120L56 196", both(disc(24, 156, 13, "brown")), disc(0, 180, 33, "brown"),
    dot(-12, 174, 5), dot(12, 174, 5),
    gore(204, "red"), gore(140, "yellow"), gore(58, "teal"), box(-70, 100, 140, 30, "purple", 15),
    marked(shape("M-62 206H62L50 272H-50Z", "tan"), line "M-20 206V272M20 206V272"),
    box(-74, 192, 148, 26, "brown", 13),
  }
end

function vehicles.submarine()
  return {
    tube("M-10-150V-214Q-10-236-50-236", 24, "silver"), oval(-64, -236, 14, 26, "sky"),
    box(-76, -170, 150, 100, "red", 30),
    oval(276, -42, 20, 46, "teal", 14), oval(276, 42, 20, 46, "teal", -14), box(200, -16, 92, 32, "silver", 16),
    shape("M130-60L200-126Q236-126 230-80V80Q236 126 200 126L130 60Z", "red"),
    marked(oval(-20, 0, 250, 122, "yellow"), shape("M-290-130H-206Q-176 0-206 130H-290Z", "red")),
    porthole(-116, 0, 50), porthole(0, 0, 50), porthole(116, 0, 50),
  }
end

return vehicles
