/*
 * Turns scene and template JSON into deferred objects, gathering problems as it goes rather than
 * stopping at the first bad entry. BuildEntry creates objects and components and registers ids,
 * but only queues parent links and component fields; ApplyPending resolves those once the ids are
 * known. Each file or template copy has its own FileScope, so equal ids in two copies do not
 * clash. BuildAll runs both steps and, on any problem, discards the built roots and throws one
 * LoadError. Nothing here activates the objects, so that is left to the caller of a build.
 */
#include "platform/scene/SceneFile.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {
namespace {

std::string JoinProblems(const std::vector<std::string>& p) {
    std::string s;
    for (size_t i = 0; i < p.size(); ++i) s += (i ? "\n" : "") + p[i];
    return s;
}

// The id space of one file (a scene or one template copy).
struct FileScope {
    std::string file;
    std::map<std::string, SceneObject*, std::less<>> ids;
};

struct Problem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Resolver : public LoadContext {
public:
    Resolver(World& world, FileScope& scope) : world_(world), scope_(scope) {}
    World& world() override { return world_; }

    SceneObject* ResolveObject(const std::string& ref) override {
        if (ref.size() < 2 || ref[0] != '#') throw FieldError("reference \"" + ref + "\" must start with #");
        // "#door/Hinge/Pin" splits into the id "door" and the child path "Hinge/Pin". Without a
        // slash, the whole body is the id.
        std::string body = ref.substr(1);
        size_t slash = body.find('/');
        std::string id = body.substr(0, slash);
        auto it = scope_.ids.find(id);
        if (it == scope_.ids.end()) throw FieldError("unknown reference \"" + ref + "\"");
        SceneObject* o = it->second;
        if (slash != std::string::npos) {
            o = o->Find(body.substr(slash + 1));
            if (!o) throw FieldError("no child \"" + body.substr(slash + 1) + "\" in \"" + ref + "\"");
        }
        return o;
    }

    Component* ResolveComponent(const std::string& ref,
                                const std::function<bool(const Component*)>& accepts) override {
        // The last colon splits off the type, so "#door/Hinge:Light" looks for a Light on the
        // object "#door/Hinge".
        size_t colon = ref.rfind(':');
        SceneObject* o = ResolveObject(colon == std::string::npos ? ref : ref.substr(0, colon));
        if (colon != std::string::npos) {
            std::string type = ref.substr(colon + 1);
            Component* c = o->GetComponentByTypeName(type);
            if (!c) throw FieldError("\"" + ref + "\": object has no " + type);
            if (!accepts(c)) throw FieldError("\"" + ref + "\": " + type + " does not fit this field");
            return c;
        }
        // With no type given, the first component that fits the field wins, in the order the
        // object holds them.
        for (auto& c : o->components())
            if (accepts(c.get())) return c.get();
        throw FieldError("\"" + ref + "\": object has no component of the field's type");
    }

private:
    World& world_;
    FileScope& scope_;
};

struct PendingFields {
    Component* component;
    // Borrowed from the parsed document, which must stay alive and in place until ApplyPending has
    // run.
    const Json* entry;
    FileScope* scope;
    std::string objectPath;
};

struct PendingParent {
    SceneObject* object;
    std::string ref;
    FileScope* scope;
    std::string objectPath;
};

class Builder {
public:
    explicit Builder(Scene& scene) : scene_(scene) {}

    SceneObject* BuildEntry(const Json& j, SceneObject* parent, FileScope& scope,
                            const std::string& parentPath);
    void ApplyPending();
    void Fail(const FileScope& scope, const std::string& path, const std::string& msg) {
        // Gives lines such as "level.json: Hall/Door: tag: ..."; an empty path stands for the
        // scene as a whole.
        problems_.push_back(scope.file + ": " + (path.empty() ? "(scene)" : path) + ": " + msg);
    }
    std::vector<std::string>& problems() { return problems_; }
    FileScope& NewScope(std::string file) {
        // Pending entries keep pointers to these scopes. Adding at the end of a deque leaves its
        // existing elements where they are, which a growing vector would not.
        scopes_.push_back(FileScope{std::move(file), {}});
        return scopes_.back();
    }
    std::vector<SceneObject*> built;  // roots this builder made
    // A template file whose root is built now: what it holds may not
    // include it again.
    void Expanding(std::string file) { expanding_.push_back(std::move(file)); }

private:
    void ApplyObjectKeys(const Json& j, SceneObject* o, FileScope& scope, const std::string& path);
    void AddComponents(const Json& j, SceneObject* o, FileScope& scope, const std::string& path,
                       bool merge);
    void ApplyOverrides(const Json& j, SceneObject* o, FileScope& scope, const std::string& path);
    void RegisterId(const Json& j, SceneObject* o, FileScope& scope, const std::string& path);
    // The same file may be named two ways (a path given to validate, the
    // asset library's own); the file system settles it when names match.
    bool IsExpanding(const std::string& file) const {
        const std::filesystem::path name = std::filesystem::path(file).filename();
        for (const std::string& f : expanding_) {
            if (f == file) return true;
            std::error_code ec;
            // The file system is asked only when the last path parts match. With an error code
            // passed in, a file that cannot be checked counts as different instead of throwing.
            if (std::filesystem::path(f).filename() == name && std::filesystem::equivalent(f, file, ec))
                return true;
        }
        return false;
    }

    Scene& scene_;
    std::deque<FileScope> scopes_;
    std::vector<PendingFields> pending_;
    std::vector<PendingParent> parents_;
    std::vector<std::string> problems_;
    // Bounds on what one file may make, so that a bad file is an error
    // rather than all of memory.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxObjects = 100000;
    int depth_ = 0;
    int objects_ = 0;
    std::vector<std::string> expanding_;  // the template files being built, outermost first
};

std::string StrOr(const Json& j, const char* key, std::string def) {
    // On a value that is not an object, find gives end, so any Json may be passed and yields the
    // default.
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}

void Builder::RegisterId(const Json& j, SceneObject* o, FileScope& scope, const std::string& path) {
    auto it = j.find("id");
    if (it == j.end()) return;
    if (!it->is_string() || it->get<std::string>().empty()) {
        Fail(scope, path, "id: expected non-empty text");
        return;
    }
    // On a duplicate the map keeps the first object, so references go on resolving to that one
    // while the rest of the problems are gathered.
    if (!scope.ids.emplace(it->get<std::string>(), o).second)
        Fail(scope, path, "id: duplicate id \"" + it->get<std::string>() + "\"");
}

void Builder::ApplyObjectKeys(const Json& j, SceneObject* o, FileScope& scope, const std::string& path) {
    static const char* known[] = {"id",    "name",     "tag",      "layer",     "active",
                                  "position", "rotation", "scale", "template", "parent",
                                  "components", "children", "overrides", "comment"};
    Resolver none(scene_.world(), scope);
    // This Json type stores keys sorted, so they are applied in alphabetical order, not file
    // order. Known keys without a branch below, such as "id" and "components", are read by other
    // methods and pass through silently.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (std::find_if(std::begin(known), std::end(known), [&](const char* n) { return k == n; }) ==
            std::end(known)) {
            Fail(scope, path, k + ": unknown object key");
            continue;
        }
        try {
            const Json& v = it.value();
            if (k == "name") {
                std::string n;
                FieldCodec<std::string>::Read(v, n, none);
                o->SetName(n);
            } else if (k == "tag") {
                std::string t;
                FieldCodec<std::string>::Read(v, t, none);
                o->SetTag(t);
            } else if (k == "layer") {
                int l = 0;
                FieldCodec<int>::Read(v, l, none);
                o->SetLayer(l);
            } else if (k == "active") {
                bool a = true;
                FieldCodec<bool>::Read(v, a, none);
                o->SetActive(a);  // deferred object: only the flag changes
            } else if (k == "position") {
                Vec3 p;
                FieldCodec<Vec3>::Read(v, p, none);
                o->SetLocalPosition(p);
            } else if (k == "rotation") {
                Quat q;
                FieldCodec<Quat>::Read(v, q, none);
                o->SetLocalRotation(q);
            } else if (k == "scale") {
                Vec3 s;
                FieldCodec<Vec3>::Read(v, s, none);
                o->SetLocalScale(s);
            } else if (k == "parent") {
                std::string ref;
                FieldCodec<std::string>::Read(v, ref, none);
                // Only queued, because the named object may stand further down the file and have
                // no id yet.
                parents_.push_back({o, ref, &scope, path});
            }
        } catch (const FieldError& e) {
            Fail(scope, path, k + ": " + e.what());
        }
    }
}

void Builder::AddComponents(const Json& j, SceneObject* o, FileScope& scope, const std::string& path,
                            bool merge) {
    auto it = j.find("components");
    if (it == j.end()) return;
    if (!it->is_array()) {
        Fail(scope, path, "components: expected a list");
        return;
    }
    for (const Json& entry : *it) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Fail(scope, path, "components: each entry needs a \"type\"");
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        // When merging into a template copy, an entry changes the component of that type if there
        // is one and adds it otherwise. Without merging, two entries of one type make two
        // components.
        Component* c = merge ? o->GetComponentByTypeName(type) : nullptr;
        if (!c) {
            const TypeInfo* info = TypeRegistry::Find(type);
            if (!info) {
                Fail(scope, path, type + ": unknown component type");
                continue;
            }
            if (!info->create) {
                Fail(scope, path, type + ": type cannot be created from a scene file");
                continue;
            }
            c = o->AddComponent(*info);
        }
        // The queue order decides which value wins. A template's own entries are queued before
        // those of the file that uses it, so an intensity of 1 in the template and 3 in the scene
        // is read as 1, then 3, and ends as 3.
        pending_.push_back({c, &entry, &scope, path});
    }
}

void Builder::ApplyOverrides(const Json& j, SceneObject* o, FileScope& scope, const std::string& path) {
    auto it = j.find("overrides");
    if (it == j.end()) return;
    if (!it->is_object()) {
        Fail(scope, path, "overrides: expected an object of child paths");
        return;
    }
    for (auto ov = it->begin(); ov != it->end(); ++ov) {
        // Parent links are still waiting at this point, so the paths follow the layout in which
        // the template was built, not the one after its "parent" keys are applied.
        SceneObject* target = o->Find(ov.key());
        std::string tpath = path + "/" + ov.key();
        if (!target) {
            Fail(scope, path, "overrides: no child \"" + ov.key() + "\" in the template");
            continue;
        }
        if (!ov.value().is_object()) {
            Fail(scope, tpath, "override: expected an object");
            continue;
        }
        // A copy serves for the plain keys, as they are read at once. AddComponents below must get
        // the original value, because the queue keeps pointers to its entries and this copy dies
        // with the loop step.
        Json keys = ov.value();
        keys.erase("components");
        keys.erase("children");
        ApplyObjectKeys(keys, target, scope, tpath);
        // The id goes into the scope of the overriding file, which lets that file refer to an
        // object deep inside the template.
        RegisterId(ov.value(), target, scope, tpath);
        AddComponents(ov.value(), target, scope, tpath, true);
        if (auto ch = ov.value().find("children"); ch != ov.value().end() && ch->is_array())
            for (const Json& c : *ch) BuildEntry(c, target, scope, tpath);
    }
}

SceneObject* Builder::BuildEntry(const Json& j, SceneObject* parent, FileScope& scope,
                                 const std::string& parentPath) {
    std::string name = StrOr(j, "name", "Object");
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (!j.is_object()) {
        Fail(scope, parentPath, "expected an object entry, got " + JsonTypeName(j));
        return nullptr;
    }
    // Each return below has to undo this step. The 64th level is still built and the 65th refused.
    // A template costs two levels while its root is built: one for the entry that names it and one
    // for the root entry inside it.
    if (++depth_ > kMaxDepth) {
        --depth_;
        Fail(scope, path, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        return nullptr;
    }
    if (objects_ >= kMaxObjects) {
        --depth_;
        // Reports the limit once: the first refused entry finds the count at 100000 and raises it,
        // so later ones are dropped without a message of their own.
        if (objects_++ == kMaxObjects)
            Fail(scope, path, "more than " + std::to_string(kMaxObjects) + " objects in one build");
        return nullptr;
    }
    SceneObject* o = nullptr;
    auto tmpl = j.find("template");
    if (tmpl != j.end()) {
        std::string error;
        Prefab p = tmpl->is_string() ? scene_.world().assets.LoadTemplate(tmpl->get<std::string>(), &error) : nullptr;
        if (!p) {
            Fail(scope, path, "template: " + (tmpl->is_string() ? error : "expected an asset path"));
            --depth_;
            return nullptr;
        }
        // A template inside itself, even twice side by side, would grow
        // without end (or twice per level): refused where it happens.
        if (IsExpanding(p->file)) {
            std::string chain;
            for (const std::string& f : expanding_) chain += f + " -> ";
            Fail(scope, path, "template: " + tmpl->get<std::string>() + " includes itself (" + chain +
                                  p->file + ")");
            --depth_;
            return nullptr;
        }
        // References written in the template resolve among its own ids, so each of two lamp copies
        // finds its own "#bulb".
        FileScope& inner = NewScope(p->file);
        expanding_.push_back(p->file);
        o = BuildEntry(p->root, parent, inner, parentPath);
        // Removed as soon as the template's own tree is built, so siblings, overrides and children
        // added by the outer file may use the same template again.
        expanding_.pop_back();
        if (!o) {
            --depth_;
            return nullptr;
        }
        // If the entry gives no name, problems are reported under the template root's own name:
        // "Hall/Lamp" rather than the default "Hall/Object".
        if (j.contains("name")) path = parentPath.empty() ? name : parentPath + "/" + name;
        else path = parentPath.empty() ? o->name() : parentPath + "/" + o->name();
        Json keys = j;
        keys.erase("template");
        // Runs after the template's root has applied its own keys, so a position or tag given here
        // replaces the template's.
        ApplyObjectKeys(keys, o, scope, path);
        RegisterId(j, o, scope, path);
        AddComponents(j, o, scope, path, true);
        ApplyOverrides(j, o, scope, path);
    } else {
        o = scene_.CreateDeferred(name, parent);
        ++objects_;
        ApplyObjectKeys(j, o, scope, path);
        RegisterId(j, o, scope, path);
        AddComponents(j, o, scope, path, false);
    }
    if (auto ch = j.find("children"); ch != j.end()) {
        if (!ch->is_array()) {
            Fail(scope, path, "children: expected a list");
        } else {
            // These belong to the outer file, so they use its scope and are added after the
            // children that the template brought along.
            for (const Json& c : *ch) BuildEntry(c, o, scope, path);
        }
    }
    --depth_;
    return o;
}

void Builder::ApplyPending() {
    // Links are made before any field is read, so a field reference with a child path, such as
    // "#door/Hinge", is looked up in the final hierarchy.
    for (PendingParent& p : parents_) {
        Resolver r(scene_.world(), *p.scope);
        try {
            SceneObject* target = r.ResolveObject(p.ref);
            p.object->SetParent(target, false);
        } catch (const FieldError& e) {
            Fail(*p.scope, p.objectPath, std::string("parent: ") + e.what());
        }
    }
    for (PendingFields& pf : pending_) {
        // Each entry is resolved in the scope of the file it was written in, even when its
        // component belongs to a template copy from another file.
        Resolver r(scene_.world(), *pf.scope);
        const TypeInfo& type = pf.component->Type();
        // Fields are read in sorted key order, so a field's reader must not rely on the order in
        // the file.
        for (auto it = pf.entry->begin(); it != pf.entry->end(); ++it) {
            const std::string& key = it.key();
            if (key == "type" || key == "comment") continue;
            if (key == "enabled") {
                if (!it.value().is_boolean()) {
                    Fail(*pf.scope, pf.objectPath, type.name + ".enabled: expected true or false");
                } else {
                    pf.component->SetEnabled(it.value().get<bool>());
                }
                continue;
            }
            const FieldInfo* f = type.FindField(key);
            if (!f) {
                Fail(*pf.scope, pf.objectPath, type.name + "." + key + ": unknown field");
                continue;
            }
            try {
                f->read(pf.component, it.value(), r);
            } catch (const FieldError& e) {
                Fail(*pf.scope, pf.objectPath, type.name + "." + key + ": " + e.what());
            } catch (const std::exception& e) {
                Fail(*pf.scope, pf.objectPath, type.name + "." + key + ": " + e.what());
            }
        }
    }
}

std::string ReadText(const std::filesystem::path& file) {
    // Binary mode keeps line endings as they are, so offsets into the text match bytes in the
    // file.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError({file.string() + ": cannot open file"});
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Builds, applies fields, and on any problem frees what was built.
template <class BuildFn>
void BuildAll(Scene& scene, BuildFn build) {
    Builder b(scene);
    build(b);
    b.ApplyPending();  // also on structural problems: report every field problem too
    if (!b.problems().empty()) {
        // Runs while the builder and the document are still alive, and each root takes its subtree
        // with it. None of these objects were activated by the build, so no hooks are owed.
        for (SceneObject* root : b.built) scene.Discard(root);
        throw LoadError(std::move(b.problems()));
    }
}

}  // namespace

// The base class is initialised before the member, so the joined message is made before the list
// is moved away. Two problems "a" and "b" give a two-line what().
LoadError::LoadError(std::vector<std::string> p) : std::runtime_error(JoinProblems(p)), problems(std::move(p)) {}

namespace {

// "line:column" of byte `byte` of `text`, both counted from 1.
std::string LineColumn(const std::string& text, size_t byte) {
    // For "ab", a newline and "cd", byte 4 is the "d" and gives "2:2". An offset past the end
    // stops at the end of the text, and columns count bytes, not characters.
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return std::to_string(line) + ":" + std::to_string(col);
}

// The parser's message without its tag ("[json.exception.out_of_range.406] ").
std::string Untagged(const std::string& what) {
    const size_t end = what.find("] ");
    return what.starts_with("[json.exception") && end != std::string::npos ? what.substr(end + 2)
                                                                           : what;
}

}  // namespace

Json SceneFile::ParseFile(const std::filesystem::path& file) {
    std::string text = ReadText(file);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // The tag in front spells it "parse_error" with an underscore, so this search lands on the
        // readable part and drops the tag.
        if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
        throw LoadError(
            {file.string() + ":" + LineColumn(text, e.byte) + ": invalid JSON: " + what});
    } catch (const Json::out_of_range& e) {
        // A number literal beyond a double ("1e999"): the parser names the
        // literal but not where it stands, so the first place it occurs is
        // given.
        const std::string what = Untagged(e.what());
        std::string where;
        // The literal is taken from between the first and last quote of the message. If there is
        // none, or the text does not hold it, the place is left out and only the file is named.
        const size_t open = what.find('\''), close = what.rfind('\'');
        if (open != std::string::npos && close > open)
            if (size_t at = text.find(what.substr(open + 1, close - open - 1));
                at != std::string::npos)
                where = ":" + LineColumn(text, at);
        throw LoadError({file.string() + where + ": invalid JSON: " + what});
    }
}

void SceneFile::BuildInto(Scene& scene, const std::filesystem::path& file) {
    Json doc = ParseFile(file);
    const std::string fname = file.string();
    // The shape of the document is checked before any object is made, so these errors can throw
    // directly with nothing to discard.
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw LoadError({fname + ": (scene): expected an object with an \"objects\" list"});
    if (doc.contains("name") && doc["name"].is_string()) scene.SetName(doc["name"].get<std::string>());
    if (doc.contains("settings")) {
        if (!doc["settings"].is_object()) throw LoadError({fname + ": (scene): settings: expected an object"});
        scene.SetSettings(doc["settings"]);
    }
    // The document is a local that outlives this call, as the queued component entries point into
    // it.
    BuildAll(scene, [&](Builder& b) {
        FileScope& scope = b.NewScope(fname);
        for (const Json& entry : doc["objects"])
            if (SceneObject* o = b.BuildEntry(entry, nullptr, scope, "")) b.built.push_back(o);
    });
}

SceneObject* SceneFile::BuildTemplate(Scene& scene, const Template& t, SceneObject* parent) {
    SceneObject* root = nullptr;
    BuildAll(scene, [&](Builder& b) {
        FileScope& scope = b.NewScope(t.file);
        b.Expanding(t.file);
        // The parent's path is put in front, so problems name the place in the scene where the
        // copy was to go. Whenever BuildEntry gives null a problem has been recorded, so BuildAll
        // throws and a normal return carries a root.
        root = b.BuildEntry(t.root, parent, scope, parent ? parent->Path() : "");
        if (root) b.built.push_back(root);
    });
    return root;
}

std::vector<std::string> SceneFile::Validate(World& world, const std::filesystem::path& file, Kind kind,
                                             const Inspect& inspect) {
    try {
        Json doc = ParseFile(file);
        // The build is a real one in a scene of its own, which frees the objects without callbacks
        // when it goes out of scope.
        Scene scratch(world, "validate");
        // Anything without an "objects" key counts as a template, including a document that is not
        // an object at all; BuildEntry then reports that as a problem.
        if (kind == Kind::Auto)
            kind = doc.is_object() && doc.contains("objects") ? Kind::Scene : Kind::Template;
        if (kind == Kind::Scene) {
            BuildInto(scratch, file);
        } else {
            Template t{file.string(), file.string(), std::move(doc)};
            SceneFile::BuildTemplate(scratch, t, nullptr);
        }
        std::vector<std::string> problems;
        // Reached only when the build had no problems, so the inspector sees a complete scene
        // whose objects are still waiting to be activated.
        if (inspect) inspect(scratch, problems);
        return problems;
    } catch (const LoadError& e) {
        return e.problems;
    }
}

}  // namespace sf
