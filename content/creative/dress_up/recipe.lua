-- The two dolls and their wardrobes. A wardrobe's table lists the seven categories in the order of the tabs; each item
-- names its `picture` and its `thumb`, and may have a `back`, a `top`, a `sound` or the mark `covers`.

pack "Pack_Dressup"

local body, wardrobes, instruments = require "body", require "wardrobes", require "instruments"
local places, outings = require "places", require "outings"

-- Every piece keeps the doll's origin, so the pieces fit together wherever she stands.
local function piece(name, svg, scale)
  name = "dress_up/" .. name
  picture { name = name, svg = svg, view = { -230, -400, 490, 700 }, origin = { 0, 0 }, trim = true, scale = scale }
  return name
end

local backgrounds = each({ "room", "meadow", "castle", "stage", "beach", "snow", "farm", "moon", "sea", "jungle" },
  function(place)
    local name, thumb = "dress_up/backgrounds/" .. place, "dress_up/thumbs/" .. place
    if outings[place] then backdrop { name = name, svg = outings[place] } end
    local window = rect(560, 0, 810, 770, nil, { rx = 170 })
    picture { name = thumb, view = { 560, 0, 810, 770 }, size = { 100, 95 },
      svg = clipped(window, places[place] or outings[place]) }
    return { picture = outings[place] and name or "backdrops/" .. place, thumb = thumb }
  end)

local held = each(instruments, function(instrument)
  local name, phrase, svg = table.unpack(instrument)
  sound { name = "dress_up/instruments/" .. name, phrase }
  local shown = piece("instruments/" .. name, svg)
  return { picture = shown, sound = shown, thumb = piece("thumbs/" .. name, svg, 0.9) }
end)

for who, wardrobe in pairs(wardrobes) do
  local child = body[who]
  for _, part in ipairs { "figure", "head", "restingMouth", "eyelids", "hands" } do
    piece(who .. "/" .. part, body[part](child))
  end

  local face = { body.head(child), body.restingMouth(child) }
  local function category(kind, thumbScale)
    return each(wardrobe[kind], function(item, i)
      local name = ("%s/%s%d"):format(who, kind, i - 1)
      return {
        picture = piece(name, item.front),
        back = item.back and piece(name .. "_back", item.back),
        top = item.top and piece(name .. "_top", item.top),
        covers = item.covers,
        thumb = piece("thumbs/" .. name, { item.back, item.top, kind == "hair" and face, item.front }, thumbScale),
      }
    end)
  end
  data { name = "dress_up/" .. who .. "/wardrobe", value = {
    backgrounds, category("dress", 0.65), category("hair", 0.5), category("cap", 0.55), category("sunglasses", 0.65),
    category("shoes", 1.05), held,
  } }

  local dress, hair = wardrobe.dress[1], wardrobe.hair[1]
  piece(who .. "/portrait", { hair.back, hair.top, body.figure(child), wardrobe.shoes[1].front, dress.front,
    body.head(child),
    hair.front, instruments[who == "girl" and 1 or 2][3], body.hands(child) }, 1)
end

sound { name = "dress_up/choose", speech "Who would you like to dress up?" }
