// The base of the feature singletons: one instance per program, created on
// first use by instance(), and exists() to ask whether it has been created
// without creating it. The feature model reset skips a model that was never
// created (its feature never ran).
//
//   class RankModel : public ModelSingleton<RankModel> {
//       friend ModelSingleton;
//       RankModel() = default;
//   public:
//       ...
//   };
//
// Game thread only.
#pragma once

template <typename T>
class ModelSingleton {
public:
    static T& instance() {
        static T model;
        return model;
    }
    // True once instance() has created the model.
    static bool exists() { return created_; }

    ModelSingleton(const ModelSingleton&) = delete;
    ModelSingleton& operator=(const ModelSingleton&) = delete;

protected:
    ModelSingleton() { created_ = true; }
    ~ModelSingleton() = default;

private:
    static inline bool created_ = false;
};
