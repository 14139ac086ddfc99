-- Hats and other things for the head. One that `covers` hides the whole dome of the hair.

local D = require "draw"
local H = {}

local shape, mirror, both, snow, gold, coal = D.shape, D.mirror, D.both, D.snow, D.gold, D.coal
local crown = mirror "M0-302C80-302 134-258 131-188Q70-214 0-214"

local function covering(body) return { front = body, covers = true } end
local function brow(colour, inside)
  return shape(mirror "M0-240Q80-240 132-212Q140-196 133-180Q70-208 0-208", colour, inside)
end
local function headband(colour) return D.cord("M-121-176C-116-240-70-270 0-270C70-270 116-240 121-176", colour, 11) end

function H.sunhat(colour, ribbon, print)
  return covering {
    shape(mirror "M0-254C110-254 196-226 200-188C196-160 150-176 120-190Q60-210 0-208", colour, print),
    shape(mirror "M0-322C76-322 112-286 116-230Q60-244 0-242", colour,
      { print, stroke("M-120-238Q0-270 120-238", ribbon, 26) }),
    D.flower(78, -252, 30, snow), D.flower(108, -232, 19, ribbon),
  }
end

function H.cap(colour, peak, badge)
  return covering {
    D.ball(0, -303, 9, peak),
    shape(crown, colour, { path(mirror "M0-304Q62-290 72-200L0-200", snow), both(D.crease "M0-304Q62-290 72-200") }),
    icon(badge, 0, -262, 48),
    shape("M-126-196C-80-246 70-244 124-214C160-200 180-186 176-176C150-168 90-204 20-204Q-60-206-126-196Z", peak,
      D.shine "M-60-218Q30-230 110-206"),
  }
end

function H.propeller()
  return covering {
    D.cord("M0-300V-330", D.silver, 5), shape("M0-332Q-50-356-74-334Q-50-318 0-332Z", "red"),
    shape("M0-332Q50-348 74-330Q50-310 0-332Z", "blue"), D.ball(0, -332, 8, gold),
    shape(crown, "red", { rect(0, -310, 140, 130, "blue"), path(mirror "M0-304Q62-290 72-200L0-200", "yellow") }),
    brow "green",
  }
end

function H.beanie(colour, cuff, print)
  return covering {
    D.fluff(0, -328, 26, 24, cuff), shape(mirror "M0-312C84-312 130-262 130-200L0-220", colour, print),
    brow(cuff, D.pinstripes(darker(cuff, 0.08))),
  }
end

function H.beret(colour)
  return covering {
    D.cord("M-14-306q0-16 12-20", colour, 8),
    shape("M-128-196C-190-220-150-306-20-310C90-312 160-260 130-196Q0-240-128-196Z", colour,
      D.shine "M-130-252Q-104-286-50-292"),
    D.cord("M-126-192Q0-236 126-192", darker(colour, 0.15), 13), D.bow(92, -216, 54, snow),
  }
end

function H.wizard(colour)
  return covering {
    shape(mirror "M0-250C110-250 184-222 190-190C180-170 140-184 116-194Q60-210 0-208", darker(colour, 0.12)),
    shape("M-110-228C-76-280-50-366 20-378C60-384 96-360 112-330Q80-346 58-334C66-296 90-262 110-228Q0-252-110-228Z",
      colour,
      { D.stars "yellow", stroke("M-120-232Q0-266 120-232", gold, 20) }),
    D.star(114, -320, 14, gold),
  }
end

function H.topHat(colour, ribbon)
  return covering {
    shape(mirror "M0-244Q100-244 156-226C172-206 150-182 124-188Q60-210 0-208", colour),
    shape(mirror "M0-362Q70-362 112-348Q98-290 104-226Q50-238 0-238", colour,
      { stroke("M-120-240Q0-266 120-240", ribbon, 30), D.shine("M-82-338Q-74-304-76-276", 8) }),
    D.star(60, -252, 13, gold),
  }
end

function H.cowboy(colour, ribbon)
  return covering {
    shape(mirror "M0-322Q30-346 62-334C94-320 106-270 112-214L0-220", colour,
      { stroke("M-120-232Q0-264 120-232", ribbon, 20), D.crease("M0-322V-296", 4) }),
    shape(mirror "M0-238C90-238 150-210 194-256C210-200 160-174 122-186Q60-208 0-206", colour,
      stroke("M-186-228Q-160-186-110-200Q0-228 110-200Q160-186 186-228", "cream", 2, { stroke_dasharray = "6 7" })),
    D.star(0, -268, 17, gold),
  }
end

function H.pirate()
  local d = mirror "M0-340C70-340 90-270 140-262Q166-258 184-266C184-214 156-186 128-186Q70-212 0-210"
  return covering {
    shape(d, coal, stroke(d, gold, 16)), stroke("M-30-276L30-238M30-276L-30-238", snow, 8),
    shape(mirror "M0-302C32-302 32-268 15-262L14-250L0-250", snow), both(circle(10, -279, 6, coal)),
  }
end

function H.helmet(colour)
  return covering {
    shape(mirror "M0-236Q110-236 166-186Q160-170 128-182Q70-208 0-206", darker(colour, 0.1)),
    shape(mirror "M0-314C80-314 126-268 128-208Q70-228 0-228", colour, D.shine("M-100-246Q-88-282-54-294", 8)),
    shape(D.box(-15, -326, 30, 60, 10), colour), shape(mirror "M0-298L34-288Q38-246 0-226", gold),
    icon("fire", 0, -266, 42),
  }
end

function H.viking()
  return covering {
    both(shape("M104-222C170-222 196-280 166-336C160-292 134-274 92-270Z", "cream",
      D.crease "M132-280L152-236M152-298L178-276")),
    shape(crown, D.silver, { rect(-13, -310, 26, 100, "wood"), D.shine("M-98-250Q-84-278-50-288", 8) }), brow "wood",
    each(7, function(i) return D.ball(i * 36 - 144, -224 + (i - 4) ^ 2 * 2.2, 5, gold) end),
  }
end

function H.chef()
  return covering {
    shape(D.bumps(0, -280, 130, 56, 5, -116, 116), snow,
      D.crease "M-60-240Q-76-270-66-296M0-250V-304M60-240Q76-270 66-296"),
    shape(mirror "M0-262Q76-262 122-244L130-186Q70-210 0-210", snow, stroke("M-134-202Q0-244 134-202", "red", 7)),
  }
end

function H.sailor(colour)
  return covering {
    shape(mirror "M0-312C80-312 160-284 152-250L126-206L0-220", snow),
    brow(colour, stroke("M-134-196Q0-250 134-196", gold, 4)),
    icon("anchor", 0, -274, 52),
  }
end

function H.crown(jewel)
  return covering {
    shape(mirror "M0-312C70-312 120-270 122-210L0-220", jewel),
    shape(mirror "M0-336L36-270L74-320L96-256L142-290L126-200L0-220", gold,
      D.shine "M-122-262L-116-230M-72-296L-70-250"),
    D.ball(0, -340, 11, gold), both { D.ball(74, -323, 10, gold), D.ball(143, -293, 9, gold),
      D.ball(72, -254, 9, "teal") },
    D.ball(0, -268, 14, jewel), brow(snow, D.seeds(coal)),
  }
end

function H.tiara(metal, jewel)
  return { front = {
    shape(mirror "M0-312Q12-284 28-270Q42-276 50-290Q56-268 68-256Q80-256 92-264L88-222Q46-242 0-242", metal),
    D.cord("M-92-220Q0-262 92-220", metal, 7), D.heart(0, -268, 32, jewel), D.ball(0, -314, 7, snow),
    both { D.ball(50, -292, 6, snow), D.ball(93, -266, 6, snow), D.ball(50, -258, 6, jewel) },
  } }
end

function H.bow(colour, print)
  return { front = { headband(colour), place(44, -272, D.bow(0, 0, 150, colour, print), { rotate = 16 }) } }
end

function H.wreath()
  local function along(count, draw)
    return each(count, function(i)
      local t = (i - 1) / (count - 1) * 2 - 1
      return draw(t * 116, -240 + 46 * t * t, i)
    end)
  end
  return { front = {
    along(12, function(x, y, i)
      return place(x, y, shape("M0 0Q-16-20 0-36Q16-20 0 0Z", "green"), { rotate = x * 0.5 + i % 2 * 180 })
    end),
    along(7, function(x, y, i) return D.flower(x, y, 21 + i % 2 * 4, ({ "pink", snow, "purple" })[i % 3 + 1]) end),
  } }
end

function H.bunny()
  local ear = shape("M-14 0C-44-50-30-108 0-116C30-108 44-50 14 0Z", snow,
    path("M0-10C-24-50-16-88 0-96C16-88 24-50 0-10Z", "#ffb3d4"))
  return { front = { both(place(46, -260, ear, { rotate = 14 })), headband "pink" } }
end

function H.cat(colour)
  return { front = {
    both(shape("M34-266Q70-312 108-322Q126-274 108-220Z", colour, path("M60-264Q78-290 99-299Q108-272 101-240Z",
      "#ffb3d4"))),
    headband(colour),
  } }
end

function H.cone(colour, print)
  return { front = place(34, -252, {
    shape("M-50 0L0-108L50 0Q0 18-50 0Z", colour, print), D.fluff(0, -108, 12, 12, "yellow", 7),
    each(6, function(i) return D.fluff(i * 19 - 66, 9 - (i - 3.5) ^ 2 * 1.4, 9, 9, "yellow", 6) end),
  }, { rotate = 14 }) }
end

function H.headphones(colour)
  return { front = {
    D.cord("M-130-150C-136-236-80-280 0-280C80-280 136-236 130-150", colour, 15), D.shine "M-96-244Q-70-274-24-281",
    both { shape(D.box(104, -168, 26, 84, 12), coal), shape(D.box(120, -160, 32, 68, 15), colour),
      D.star(137, -126, 9, snow) },
  } }
end

return H
