-- What surrounds the subject of a page, which is 1000 x 610. Things that stand are placed by their foot.

local props = {}

function props.air(colour) return box(-20, -20, 1040, 650, colour or "sky") end

function props.ground(y, colour, rise)
  rise = rise or 30
  return shape({ "M-20", y, "Q250", y - 2 * rise, 520, y, "T1020", y - rise / 2, "V630H-20Z" }, colour or "lime")
end

function props.meadow(y) return { props.air(), props.ground(y - 84, "green", -16), props.ground(y) } end

function props.waves(y, colour, shift)
  return shape(("M%d %d"):format(shift or -30, y) .. ("q55 46 110 0"):rep(11) .. "V630H-90Z", colour or "sea")
end

function props.seabed() return { props.air "sea", props.ground(490, "sand", 22) } end

function props.road(y)
  return { box(-20, y, 1040, 200, "slate"),
    each(5, function(i) return box(i * 200 - 155, y + 86, 110, 22, "snow", 11) end) }
end

function props.room(y, wall) return { props.air(wall or "cream"), box(-20, y, 1040, 200, "tan") } end

function props.table(y, wall, cloth)
  return { props.room(y, wall), shape("M-20 " .. y .. "H1050V562" .. ("a58 52 0 0 1-100 0"):rep(11) .. "Z", cloth) }
end

function props.rug(x, y, colour) return { oval(x, y, 310, 56, colour), oval(x, y, 240, 34, "cream") } end

function props.sun(x, y)
  return put(x, y, {
    round(10, function() return shape("M-19-46L0-86 19-46Z", "orange") end), disc(0, 0, 52, "yellow"),
    smallFace(0, -6, 19),
  })
end

function props.moon(x, y)
  return put(x, y, { shape("M14-66A68 68 0 1 0 62 30A58 58 0 0 1 14-66Z", "yellow"), dot(-38, 0), smile(-24, 26, 22) })
end

function props.cloud(x, y, scale)
  return put(x, y, shape("M-62 32A30 30 0 0 1-62-26A42 42 0 0 1 16-42A32 32 0 0 1 62-20A27 27 0 0 1 66 32Z", "snow"),
    scale)
end

function props.star(x, y, r, colour) return shape(starPath(x, y, r or 34, (r or 34) * 0.54), colour or "yellow") end

function props.heart(x, y, scale, colour)
  return put(x, y, shape("M0 34C-62-6-30-54 0-20C30-54 62-6 0 34Z", colour or "red"), scale)
end

function props.note(x, y, colour, angle)
  return put(x, y, merged { oval(-16, 30, 23, 17, colour, -20),
    shape("M-6 28V-50Q30-46 42-10Q26-24 7-22V28Z", colour) }, 1, { rotate = angle })
end

function props.notes(x, y, colour, angle)
  return put(x, y, merged { oval(-40, 36, 22, 17, colour, -20), oval(26, 24, 22, 17, colour, -20),
    shape("M-32 34V-42L48-56V22H35V-27L-19-17V34Z", colour) }, 1, { rotate = angle })
end

function props.birds(x, y) return put(x, y, line "M-50 0q18-20 32 4q14-24 32-4M26 36q14-16 25 3q11-19 25-3") end

function props.grass(x, y) return put(x, y, line "M-12 0L-20-18M0 0V-26M12 0L20-18") end

function props.leaf(x, y, angle, scale)
  return put(x, y, shape("M0 0C-30-20-24-52 0-70C24-52 30-20 0 0Z", "green"), scale, { rotate = angle })
end

function props.blossom(x, y, colour, scale)
  return put(x, y, { round(5, function() return disc(0, -30, 21, colour) end), disc(0, 0, 18, "yellow") }, scale)
end

local function stalk() return { line "M0 0V-100", props.leaf(0, 0, -52, 0.85), props.leaf(0, 0, 52, 0.85) } end

function props.flower(x, y, colour, scale) return put(x, y, { stalk(), props.blossom(0, -122, colour) }, scale) end

function props.tulip(x, y, colour, scale)
  return put(x, y, { stalk(), shape("M-24-132L0-166 24-132 0-100Z", "yellow"),
    shape("M-38-156Q-12-150 0-126Q12-150 38-156C50-66-50-66-38-156Z", colour) }, scale)
end

function props.tree(x, y, scale)
  return put(x, y, {
    shape("M-32 0Q-16-30-18-140H18Q16-30 32 0Z", "brown"), puff(0, -200, 86, 80, 9, "green"),
    disc(-40, -214, 17, "red"), disc(30, -236, 17, "red"), disc(22, -166, 17, "red"),
  }, scale)
end

function props.pine(x, y, scale)
  return put(x, y, {
    box(-16, -50, 32, 50, "brown"), shape("M0-170L84-42Q0-22-84-42Z", "forest"),
    shape("M0-214L66-108Q0-90-66-108Z", "green"), shape("M0-254L46-170Q0-156-46-170Z", "forest"),
  }, scale)
end

function props.palm(x, y, scale)
  return put(x, y, {
    marked(shape("M-26 0Q-34-130-12-250H14Q4-130 26 0Z", "tan"), line "M-40-50H40M-40-100H40M-40-150H40M-40-200H40"),
    both { shape("M0-250Q-10-340-84-336Q-60-280 0-250Z", "forest"),
      shape("M0-250Q-80-316-130-226Q-70-256 0-250Z", "green"),
      shape("M0-250Q-86-250-88-166Q-50-218 0-250Z", "forest") },
    disc(-16, -240, 19, "brown"), disc(18, -244, 19, "brown"),
  }, scale)
end

function props.fern(x, y, scale)
  return put(x, y, { each({ -72, 72, -38, 38, 0 },
    function(angle) return props.leaf(0, 0, angle, 1.7 - math.abs(angle) / 200) end),
    shape("M-40 12C-40-26 40-26 40 12Z", "silver") }, scale)
end

function props.mushroom(x, y, scale)
  return put(x, y, { shape("M-16-44Q-32 0 0 0Q32 0 16-44Z", "cream"),
    marked(shape("M-52-40C-52-112 52-112 52-40Z", "red"), { disc(-22, -66, 13, "snow"), disc(24, -76, 16, "snow") }) },
    scale)
end

function props.fence(x, y, posts)
  return put(x, y, { box(-20, -62, posts * 62 + 12, 24, "tan"),
    each(posts, function(i) return shape({ "M", i * 62 - 62, "0v-84l17-22 17 22v84Z" }, "cream") end) })
end

function props.mountain(x, y, scale)
  return put(x, y, marked(shape("M-190 0L-18-236Q0-256 18-236L190 0Z", "lilac"),
    shape("M-90-180L-44-150-20-178 8-144 34-178 90-150 0-290Z", "snow")), scale)
end

function props.rainbow(x, y, r)
  return each({ "red", "orange", "yellow", "green", "blue" }, function(colour, i)
    local outer = r - (i - 1) * 34
    local inner = outer - 34
    return shape({ "M", x - outer, y, "a", outer, outer, "0 0 1", 2 * outer, "0h-34a", inner, inner, "0 0 0",
      -2 * inner,
      "0Z" }, colour)
  end)
end

function props.barn(x, y, scale)
  return put(x, y, {
    shape("M-96 0V-130L-60-196 0-224 60-196 96-130V0Z", "red"),
    tube("M-104-120L-62-198 0-226 62-198 104-120", 15, "cream"),
    box(-48, -96, 96, 96, "cream", 2), line "M-48-96L48 0M48-96L-48 0", disc(0, -150, 23, "yellow"),
  }, scale)
end

function props.building(x, y, floors, colour)
  local top = -floors * 64 - 30
  return put(x, y, { box(-66, top, 132, -top, colour), shape({ "M-78", top, "L0", top - 56, 78, top, "Z" }, "red"),
    each(floors, function(i) return both(box(12, -i * 64 - 8, 36, 42, "yellow", 5)) end) })
end

function props.window(x, y)
  return put(x, y, {
    box(-80, -84, 160, 168, "sky"), line "M0-84V84M-80 0H80",
    both(shape("M-100-92H-28Q-34-16-74 16L-66 84H-100Z", "pink")),
    box(-112, -108, 224, 22, "brown", 11), box(-108, 82, 216, 22, "brown", 11),
  })
end

function props.bunting()
  return { line "M0 20Q500 90 1000 20", each(9, function(i)
    local function sag(x) return 20 + 140 * x / 1000 * (1 - x / 1000) end
    local x = i * 108 - 40
    return shape({ "M", x - 40, sag(x - 40), "L", x + 40, sag(x + 40), x, sag(x) + 62, "Z" }, bright(i))
  end) }
end

function props.balloon(x, y, colour, angle)
  return put(x, y, { line "M0 70q-18 36 0 66t0 60", shape("M0 52L-16 80H16Z", colour), oval(0, 0, 52, 62, colour),
    line "M-30-14Q-28-34-12-40" }, 1, { rotate = angle })
end

function props.gift(x, y, colour, scale)
  return put(x, y, {
    both(shape("M0-108C-20-170-84-126 0-108Z", "yellow")), box(-54, -84, 108, 84, colour),
    box(-64, -110, 128, 32, colour),
    box(-14, -110, 28, 110, "yellow", 2),
  }, scale)
end

function props.ball(x, y, scale)
  return put(x, y, marked(disc(0, -56, 56, "red"),
    { oval(0, -56, 70, 30, "yellow", -25), props.star(0, -56, 23, "blue") }),
    scale)
end

function props.bubbles(x, y)
  return { disc(x, y, 15, "sky"), disc(x + 30, y - 48, 21, "sky"), disc(x - 8, y - 112, 27, "sky") }
end

function props.seaweed(x, y, scale)
  return put(x, y, {
    tube("M-26 0C-70-50-22-80-56-140", 22, "forest"), tube("M26 0C66-40 30-70 58-116", 22, "forest"),
    tube("M0 0C-30-70 30-100 0-160Q-12-190 4-216", 24, "green"), shape("M-62 16C-62-36 62-36 62 16Z", "lilac"),
  }, scale)
end

function props.starfish(x, y)
  return put(x, y, { merged(round(5, function() return oval(0, -22, 15, 28, "orange") end)), smallFace(0, -4, 11) },
    1.1,
    { rotate = 12 })
end

function props.shell(x, y)
  return put(x, y, { box(-26, -20, 52, 28, "rose"),
    shape("M0-6L-48-34A19 19 0 0 1-24-62A26 24 0 0 1 24-62A19 19 0 0 1 48-34Z", "rose"),
    line "M-24-62L-11-28M24-62L11-28" })
end

function props.fish(x, y, colour, flip)
  return put(x, y, {
    shape("M30 0L76-30Q66 0 76 30Z", "yellow"),
    marked(oval(0, 0, 52, 36, colour), shape("M0-40Q18 0 0 40H22Q40 0 22-40Z", "cream")),
    dot(-24, -7, 7),
  }, 1, { flip = flip })
end

function props.butterfly(x, y, colour, angle)
  return put(x, y, { both { oval(24, 22, 20, 18, "yellow"), oval(30, -14, 29, 23, colour, -35),
    line "M0-22Q4-42 14-48" },
    oval(0, 2, 6, 28, "ink") }, 1, { rotate = angle })
end

function props.planet(x, y, scale)
  local ring = "A92 24 0 0 0 92 0"
  return put(x, y, { tube("M92 0A92 24 0 0 0-92 0", 14, "yellow"), disc(0, 0, 56, "pink"),
    tube("M-92 0" .. ring, 14, "yellow") },
    scale, { rotate = -18 })
end

function props.arch(x, y, w, h, colour)
  return shape({ "M", x - w / 2, y, "v", w / 2 - h, "a", w / 2, w / 2, "0 0 1", w, "0V", y, "Z" }, colour)
end

return props
