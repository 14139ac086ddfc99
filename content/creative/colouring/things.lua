-- Buildings, toys and treats, which stand on the origin.

local props = require "props"
local things = {}

local function pane(x, y, size)
  return put(x, y, { box(-size / 2, -size / 2, size, size, "sky"),
    line { "M0", -size / 2, "v", size, "M", -size / 2, "0h", size } })
end

function things.house()
  return {
    box(84, -400, 52, 110, "orange"), box(74, -420, 72, 28, "brown"), box(-180, -240, 360, 240, "yellow"),
    marked(shape("M-226-226L-20-412Q0-428 20-412L226-226Z", "red"), line("M-240-286" .. ("q30 40 60 0"):rep(8))),
    disc(0, -336, 30, "sky"), props.arch(0, 0, 92, 160, "teal"), dot(26, -72, 7), props.heart(0, -114, 0.5, "pink"),
    both { pane(114, -146, 76), box(64, -108, 100, 26, "brown") }, box(-66, -8, 132, 26, "silver"),
  }
end

function things.castle()
  local function tower(x, top, w)
    return put(x, top, { shape("M0-150L56-132 0-112Z", "red"), line "M0-150V-90", box(-w / 2, 0, w, -top, "rose", 2),
      shape({ "M", -w / 2 - 18, "0Q-20-50 0-104Q20-50", w / 2 + 18, "0Z" }, "purple"),
      props.arch(0, 90, 40, 62, "yellow") })
  end
  return {
    tower(0, -356, 124), shape("M-154 0V-220" .. ("h44v32h44v-32"):rep(3) .. "h44V0Z", "lilac"), tower(-200, -260, 104),
    tower(200, -260, 104), props.arch(0, 0, 150, 156, "silver"), props.arch(0, 0, 104, 132, "brown"), line "M0 0V-132",
    dot(-16, -58), dot(16, -58),
    both(box(176, -90, 48, 26, "lilac", 4)),
  }
end

function things.toadstool()
  return {
    put(120, -390, { box(-22, -60, 44, 90, "orange"), box(-32, -76, 64, 26, "brown") }, 1, { rotate = 16 }),
    shape("M-110-250C-130-160-170-60-130 0H130C170-60 130-160 110-250Z", "cream"),
    marked(shape("M-236-250C-220-500 220-500 236-250Q236-206 0-206Q-236-206-236-250Z", "red"),
      { disc(-130, -330, 42, "snow"),
      disc(0, -400, 44, "snow"), disc(4, -278, 32, "snow"), disc(126, -320, 46, "snow"),
      disc(-214, -246, 30, "snow") }),
    props.arch(-40, 0, 96, 154, "teal"), dot(-12, -70, 7), disc(72, -120, 38, "yellow"), line "M34-120h76M72-158v76",
  }
end

function things.robot()
  return {
    line "M0-420V-460", disc(0, -472, 19, "red"),
    both { box(28, -110, 44, 80, "silver"), shape("M16 0V-16Q16-44 56-44Q104-44 104 0Z", "red"),
      box(92, -384, 34, 60, "orange", 12),
      tube("M100-226Q180-210 190-280", 26, "silver"),
      shape("M190-270C140-276 140-336 170-346L178-314H204L212-346C242-336 240-276 190-270Z", "orange") },
    box(-30, -290, 60, 40, "slate"), box(-108, -264, 216, 170, "blue", 28), box(-72, -238, 144, 78, "cream", 14),
    props.heart(0, -202, 0.78),
    each(3, function(i) return disc(i * 52 - 104, -128, 16, bright(i + 1)) end), box(-102, -426, 204, 144, "teal", 36),
    both(disc(44, -372, 30, "yellow")), eye(-44, -372, 12), eye(44, -372, 12), laugh(0, -326, 50),
  }
end

function things.snowman()
  return {
    both(line "M90-210L196-270M160-250L170-296M166-253L210-240"), oval(0, -84, 136, 100, "snow"),
    oval(0, -206, 102, 82, "snow"),
    disc(-6, -196, 14, "red"), disc(-6, -150, 14, "green"), disc(-6, -72, 14, "blue"), disc(0, -332, 82, "snow"),
    marked(shape("M30-260L76-266 96-160 46-152Z", "red"), box(20, -210, 100, 24, "yellow")),
    box(-88, -280, 176, 38, "red", 19),
    eye(-30, -352, 11), eye(30, -352, 11), shape("M0-338Q-14-326 0-312L62-320Z", "orange"),
    line "M-36-312Q-20-290 10-296",
    put(0, -398, { marked(box(-56, -88, 112, 90, "purple", 12), box(-70, -38, 140, 40, "yellow")),
      box(-92, -10, 184, 26, "purple", 13) },
      1, { rotate = -7 }),
  }
end

function things.drum()
  return {
    both { tube("M50-330L200-420", 16, "tan"), disc(46, -328, 28, "red") },
    marked(shape("M-180-240V-50C-180 20 180 20 180-50V-240Z", "red"),
      shape("M-190-210L-136-30-70-180 0-10 70-180 136-30 190-210V-260H-190Z", "yellow")),
    shape("M-188-72C-180-8 180-8 188-72V-42C180 30-180 30-188-42Z", "blue"),
    shape("M-188-240V-208C-180-136 180-136 188-208V-240Z", "blue"), oval(0, -240, 188, 56, "cream"),
    smallFace(0, -252, 34),
  }
end

function things.guitar()
  local body = "M0-70C90-70 110-20 92 30Q82 56 110 90C170 170 110 250 0 250"
    .. "C-110 250-170 170-110 90Q-82 56-92 30C-110-20-90-70 0-70Z"
  return {
    shape(body, "orange"), put(0, 16, shape(body, "yellow"), 0.82),
    both(each(2, function(i) return oval(52, -350 + i * 42, 20, 14, "teal") end)),
    marked(box(-26, -260, 52, 270, "tan"), line "M-30-206h60M-30-162h60M-30-118h60M-30-74h60"),
    box(-40, -336, 80, 96, "red", 20),
    disc(0, 24, 48, "teal"), disc(0, 24, 27, "brown"), face(0, 112, 0.85), box(-46, 176, 92, 24, "brown", 12),
  }
end

function things.xylophone()
  return {
    tube("M-300-96L300-44", 20, "brown"), tube("M-300 96L300 44", 20, "brown"),
    each(7, function(i)
      local x, half = i * 80 - 320, 166 - i * 12
      return { box(x - 32, -half, 64, 2 * half, bright(i), 22), disc(x, 60 - half, 11, "cream"),
        disc(x, half - 60, 11, "cream") }
    end),
    tube("M110-170L330-236", 14, "tan"), disc(100, -168, 30, "pink"), tube("M110 176L340 150", 14, "tan"),
    disc(100, 178, 30, "teal"),
  }
end

function things.cake()
  local function tier(half, top, height, colour, drips)
    local drip = ("a%g 30 0 0 0 %g 0"):format(half / drips, 2 * half / drips)
    return marked(box(-half, top, 2 * half, height, colour, 22),
      shape(("M%d %d"):format(-half, top + 30) .. drip:rep(drips) .. "h20v-60H" .. -half - 20 .. "Z", "cream"))
  end
  return {
    oval(0, -14, 250, 36, "silver"), tier(196, -170, 154, "pink", 7), tier(136, -286, 116, "teal", 5),
    face(0, -84, 0.95),
    each(3, function(i)
      return put(i * 76 - 152, -286, { marked(box(-14, -76, 28, 76, bright(i), 5), line "M-20-28L20-46"),
        shape("M0-80C-34-86-14-118 0-134C14-118 34-86 0-80Z", "yellow") })
    end),
    both(disc(166, -186, 20, "red")), each(4, function(i) return disc(i * 54 - 135, -198, 11, "yellow") end),
  }
end

function things.iceCream()
  local function scoop(x, y, colour)
    return put(x, y, shape("M-92 20C-104-116 104-116 92 20A24 24 0 0 1 66 58"
      .. "A38 30 0 0 1 0 62A38 30 0 0 1-66 58A24 24 0 0 1-92 20Z", colour))
  end
  return {
    marked(shape("M-104 30L-14 256Q0 276 14 256L104 30Z", "tan"),
      line "M-120 60L60 240M-60 40L90 190M10 40L110 140M120 60L-60 240M60 40L-90 190M-10 40L-110 140"),
    line "M0-230Q4-262 26-272", scoop(0, -130, "lime"), disc(0, -220, 25, "red"), put(0, -8, scoop(0, 0, "pink"), 1.3),
    face(0, -22),
    line "M-54-140l10-14M-20-172l16 4M22-150l14-8M52-136l6 14",
  }
end

function things.lolly()
  return { box(-13, 60, 26, 90, "tan", 13), marked(shape("M-60 70V-50C-60-130 60-130 60-50V70Z", "yellow"),
    { shape("M-70-46q35 24 70 0t70 0V-140H-70Z", "red"), shape("M-70 36q35 24 70 0t70 0V90H-70Z", "green") }),
    smallFace(0, -8, 20) }
end

function things.cupcake()
  return {
    marked(shape("M-70 10L-52 100H52L70 10Z", "blue"), line "M-26 10L-20 100M26 10L20 100"),
    box(-86, -26, 172, 50, "rose", 25),
    box(-62, -64, 124, 44, "rose", 22), disc(0, -82, 23, "red"),
  }
end

function things.fruitBowl()
  local grapes = { { 150, -300 }, { 196, -286 }, { 124, -258 }, { 172, -250 }, { 218, -240 }, { 146, -210 },
    { 196, -200 } }
  return {
    put(-150, -250, { line "M0-110Q0-136 12-146", props.leaf(2, -116, -60, 0.8),
      shape("M0-116C44-116 36-60 60-24C100 40 50 80 0 80C-50 80-100 40-60-24C-36-60-44-116 0-116Z", "lime"),
      smallFace(0, -14, 20) },
      1, { rotate = -14 }),
    props.leaf(170, -310, 20), each(grapes, function(at) return disc(at[1], at[2], 28, "purple") end),
    put(14, -256, { line "M0-60Q0-96-14-110", props.leaf(0, -76, 52),
      shape("M0-62C130-124 124 100 0 80C-124 100-130-124 0-62Z", "red"),
      face(0, -14, 0.72) }),
    box(-90, -30, 180, 30, "blue", 14),
    marked(shape("M-250-170C-240 26 240 26 250-170Z", "teal"), each(5, function(i)
      return disc(i * 84 - 252, -88 - math.abs(i - 3) * 10, 22, "yellow")
    end)),
    box(-266, -190, 532, 34, "blue", 17),
  }
end

function things.sunflower()
  return {
    tube("M0-100V-260", 18, "forest"), props.leaf(-8, -140, -66, 1.8), props.leaf(8, -140, 66, 1.8),
    shape("M-76-96L-58 0H58L76-96Z", "orange"), box(-90, -126, 180, 38, "red", 12), props.heart(0, -46, 0.7, "cream"),
    put(0, -366, { round(12, function() return shape("M-22-66Q-40-116 0-152Q40-116 22-66Z", "yellow") end),
      disc(0, 0, 84, "tan"),
      face(0, -14, 0.82) }),
  }
end

function things.wateringCan()
  return {
    tube("M50-110C130-130 130-30 56-36", 15, "blue"), shape("M-50-24L-130-110-114-124-50-76Z", "blue"),
    oval(-128, -122, 14, 30, "yellow", 42),
    shape("M-52-134H52L64 0H-64Z", "teal"), props.blossom(0, -64, "pink", 0.8),
  }
end

function things.sandcastle()
  return {
    shape("M0-210L50-194 0-176Z", "red"), line "M0-210V-150", shape("M-44-70V-156h26v20h36v-20h26V-70Z", "tan"),
    shape("M-84 0L-76-96h30v22H46v-22H76L84 0Z", "tan"), props.arch(0, 0, 44, 52, "brown"),
  }
end

function things.kennel()
  return { shape("M-96 0V-140L0-214 96-140V0Z", "blue"), tube("M-112-130L0-218 112-130", 24, "red"),
    props.arch(0, 0, 96, 120, "slate") }
end

function things.bone()
  return merged { box(-44, -12, 88, 24, "cream"), both { disc(48, -13, 16, "cream"), disc(48, 13, 16, "cream") } }
end

function things.yarn()
  return {
    line "M-20-4Q-50 22-70 0T-104-6",
    marked(disc(0, -60, 60, "pink"),
      line "M-60-90Q0-80 40-6M-40-116Q24-100 60-36M-24-76Q-44-50-54-26M6-50Q-14-30-22 0"),
  }
end

function things.igloo()
  return {
    marked(shape("M-130 0C-130-200 130-200 130 0Z", "snow"),
      line "M-130-50H130M-130-100H130M-80 0V-50M80 0V-50M-50-50V-100M50-50V-100M0-100V-150"),
    props.arch(0, 0, 76, 80, "blue"),
  }
end

function things.hive()
  return { line "M0-130V-70", box(-44, -80, 88, 44, "yellow", 22), box(-48, 28, 96, 44, "yellow", 22),
    box(-66, -46, 132, 44, "orange", 22),
    box(-70, -8, 140, 46, "yellow", 23), disc(0, 14, 14, "brown") }
end

function things.reeds()
  return { line "M0 0V-200M36 0Q36-90 60-150", box(-15, -270, 30, 90, "brown", 15), oval(68, -176, 15, 42, "brown", 18),
    shape("M-6 0Q-70-70-66-170Q-20-100-6 0Z", "forest") }
end

function things.volcano()
  return { puff(10, -290, 46, 24, 7, "silver"), marked(shape("M-170 0Q-80-100-46-230H46Q80-100 170 0Z", "brown"),
    shape("M-90-170Q-50-130-36-176Q-20-110 6-166Q40-120 80-180V-250H-90Z", "red")) }
end

return things
