-- Declares a sound page: its pictures and sounds, its thumbnail, and the layout that
-- src/instruments/sound_pages/scene.cpp builds it from.
--
--   page { number = 0, title = "On the farm", script = "common", cover = "cow", backdrop = BODY, things = { THING, ... } }
--
-- `cover` names the thing on the thumbnail. Later things lie in front of earlier ones. A thing is
--   its name
--   at or foot = {x, y}   its middle, or the ground that it stands and casts a shadow on
--   size, flip            the side of its square, and whether it is mirrored
--   icon or draw          a picture of the sets (its name by default), or a body within 100 of 0, 0;
--                         for a bird, a function of how far its wings are raised, from 0 to 1
--   sound                 a source, or the name of a shared clip; by default the shared one of that name
--   floats                whether it drifts about
--   hangs                 whether it swings from its top when it rings
--   colour                what it stands for on the colour page

local drawnSize, footLine = 200, 0.47
local wingBeat = { 1, 2, 1, 0 }

local function middleOf(thing) return thing.at or { thing.foot[1], thing.foot[2] - thing.size * footLine } end

local function drawn(thing, x, y, size, wings)
  local body = thing.draw or icon(thing.icon or thing[1], 0, 0, drawnSize)
  return place(x, y, type(body) == "function" and body(wings or 0) or body,
    { scale = size / drawnSize, flip = thing.flip })
end

local function declareThing(folder, script, thing)
  checkFields(thing, "at foot size flip icon draw sound floats hangs colour")
  local name, size, middle = folder .. thing[1], thing.size, middleOf(thing)
  local hinge = (thing.hangs and -footLine or footLine) * size
  local function declarePicture(pictureName, wings)
    picture { name = pictureName, view = { -size * 0.6, -size * 0.6, size * 1.2, size * 1.2 }, origin = { 0, hinge },
      svg = drawn(thing, 0, 0, size, wings), trim = true }
  end
  declarePicture(name)

  local entry = {
    name = thing[1], script = script, picture = name, at = toWorld(middle),
    hinge = { 0, -hinge / 100 }, floats = thing.floats, hangs = thing.hangs, colour = thing.colour,
    sound = thing.sound or (script == "vehicle" and "vehicles/" or "cries/") .. thing[1],
    vocal = script == "vehicle" and "vehicles/names/" .. thing[1] or nil,
  }
  if type(thing.sound) == "table" then
    sound { name = name, family = "cry", thing.sound }
    entry.sound = name
  end
  if script == "bird" then
    for pose = 1, 2 do declarePicture(name .. pose, pose / 2) end
    entry.frames = each(wingBeat, function(pose) return pose == 0 and name or name .. pose end)
  end
  return entry
end

local function declareThumbnail(fields)
  local cover
  for _, thing in ipairs(fields.things) do cover = thing[1] == fields.cover and thing or cover end
  picture { name = "thumbs/sounds/" .. fields.number, size = { 240, 170 },
    svg = clipped(rect(0, 0, 240, 170, nil, { rx = 20 }), {
    place(-31, 0, fields.backdrop, { scale = 170 / 768 }), outlined("white", 4, drawn(cover, 120, 86, 134)),
  }) }
end

return function(fields)
  checkFields(fields, "number title script cover backdrop things")
  pack "base"
  declareThumbnail(fields)

  pack "Pack_Sounds"
  local folder = "sound_pages/" .. fields.number .. "/"
  backdrop { name = folder .. "backdrop", svg = { fields.backdrop, each(fields.things, function(thing)
    return thing.foot and scenery.shadow(thing.foot[1], thing.foot[2] - 4, thing.size * 0.8) or false
  end) } }
  sound { name = folder .. "title", speech(fields.title .. "!") }
  data { name = folder .. "layout", value = {
    title = fields.title,
    things = each(fields.things, function(thing) return declareThing(folder, fields.script, thing) end),
  } }
end
